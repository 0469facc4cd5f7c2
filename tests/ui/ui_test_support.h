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

namespace vkt::test {

// Created on first use, with Qt's offscreen platform unless another is set.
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

// Number of pixels in which two renderings of the same size differ.
int DifferentPixels(const QImage& a, const QImage& b);

// Copies the fixture files whose names begin with prefix into the folder.
void CopyFixtures(const std::string& prefix, const std::filesystem::path& folder);

} // namespace vkt::test
