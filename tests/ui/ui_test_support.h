// Shared pieces of the window tests: the one application object, and a helper that
// answers the modal boxes a command opens (recording their texts) so that a test never
// blocks on one.
#pragma once

#include "temp_folder.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <filesystem>
#include <functional>

class QCustomPlot;

namespace vkt {
class ChartWidget;
}

namespace vkt::test {

// Created on first use, with Qt's offscreen platform unless another is set. Every test
// runs with XDG_CONFIG_HOME set to a fresh folder of its own.
void EnsureApplication();

// While it lives, every modal message box is confirmed with its default button and its
// text recorded; any other modal dialog is rejected (a cancelled dialog).
class ModalAnswerer {
public:
    ModalAnswerer();
    const QStringList& Texts() const { return texts_; }
    const QStringList& DialogTitles() const { return dialogTitles_; } // dialogs rejected

private:
    void AnswerActiveModal();
    QTimer timer_;
    QStringList texts_;
    QStringList dialogTitles_;
};

// Answers the modal dialogs a command opens as the operator does: each file dialog in
// turn gets the next of the typed answers keyed into its file-name field (replacing what
// the field shows) and then Enter; once the answers are used up a file dialog is
// cancelled. A message box is answered with Yes when it offers Yes and No (or with No
// when told so), otherwise with its default button; its text is recorded.
class OperatorTyping {
public:
    explicit OperatorTyping(QStringList typed, bool confirm = true);
    // What the file-name field showed and which folder the dialog showed when each file
    // dialog opened.
    const QStringList& FieldsShown() const { return fields_; }
    const QStringList& FoldersShown() const { return folders_; }
    const QStringList& Texts() const { return texts_; }

private:
    void AnswerActiveModal();
    QTimer timer_;
    QStringList typed_;
    bool confirm_;
    QStringList fields_;
    QStringList folders_;
    QStringList texts_;
    QWidget* answering_ = nullptr; // the file dialog being typed into
    int waited_ = 0;
    bool typedInto_ = false;
};

// Runs the event loop until the condition holds; false when it still does not after 10 s.
bool WaitFor(const std::function<bool()>& condition);

// The plot a chart draws on, to look at what it drew.
QCustomPlot& PlotOf(const ChartWidget& chart);

// Number of pixels in which two renderings of the same size differ.
int DifferentPixels(const QImage& a, const QImage& b);

// Copies the fixture files whose names begin with prefix into the folder.
void CopyFixtures(const std::string& prefix, const std::filesystem::path& folder);

} // namespace vkt::test
