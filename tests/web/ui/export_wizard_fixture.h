#pragma once

// The program with a bar of two buttons and the export wizard reset for a
// run, worked through its handlers; a temporary folder for the pages.

#include "web/ui/form_export_html.h"

#include "project/ui/canvas_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

namespace wizard_test {

class WizardTest : public canvas_test::CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        addTemplate();
        makeButtons(2);
        FormExportHtml->Reset();
    }

    QString path(const QString& relative) const { return out.filePath(relative); }

    QString writePage(const QString& name, const QByteArray& bytes) const
    {
        const QString file = path(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file;
    }

    // Leaves step 1 with the kind and prefix given.
    static void chooseKind(bool javascript, const QString& prefix = QString())
    {
        (javascript ? FormExportHtml->RdoJavascript : FormExportHtml->RdoHtml)->setChecked(true);
        FormExportHtml->ChkAddRandomPrefix->setChecked(!prefix.isEmpty());
        FormExportHtml->edtPrefix->setText(prefix);
        FormExportHtml->BtnNextClick();
        ASSERT_EQ(FormExportHtml->FStep, 2);
    }

    // Chooses the insert branch and loads page through the Browse button.
    void browsePage(const QString& page)
    {
        FormExportHtml->RdoInsertToFile->setChecked(true);
        FormExportHtml->RdoExportToFileClick();
        desktop.fileNames.push_back(page);
        FormExportHtml->BtnBrowseClick();
    }

    static void placeCaret(int position, int length = 0)
    {
        QTextCursor c = FormExportHtml->RichEditInsertFile->textCursor();
        c.setPosition(position);
        c.setPosition(position + length, QTextCursor::KeepAnchor);
        FormExportHtml->RichEditInsertFile->setTextCursor(c);
    }

    static QString editorText()
    {
        return FormExportHtml->RichEditInsertFile->document()->toRawText().replace(QChar(0x2029), u'\n');
    }
    static QString selectedText()
    {
        return FormExportHtml->RichEditInsertFile->textCursor().selectedText().replace(QChar(0x2029), u'\n');
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const MessageRequest& m : desktop.messages)
            texts << m.text;
        return texts;
    }

    QTemporaryDir out;
};

} // namespace wizard_test
