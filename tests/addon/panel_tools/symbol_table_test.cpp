// The symbol table of a TrueType style: its characters, its face, and what its copy button puts on
// the clipboard, byte for byte once back in the code page.
#include "symbols/symbol_table_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <functional>

#include "dialog/current_style_font.h"
#include "tools/cp1251_qstring.h"

namespace {

class SymbolTableTest : public testing::Test {
 protected:
  SymbolTableTest() {
    CurrentStyleFace = "Arial";
    QApplication::clipboard()->clear();
  }

  // Runs the table's modal loop with `work` done inside it, then closes it with ">>".
  void WhileOpen(const std::function<void(CSymbolTableDlg&)>& work) {
    CSymbolTableDlg table(nullptr);
    QTimer::singleShot(0, &table, [&] {
      work(table);
      table.m_btnClose->click();
    });
    table.DoModal();
  }

  static void Select(CSymbolTableDlg& table, int start, int end) {
    QTextCursor selection = table.m_editChars->textCursor();
    selection.setPosition(start);
    selection.setPosition(end, QTextCursor::KeepAnchor);
    table.m_editChars->setTextCursor(selection);
  }
};

TEST_F(SymbolTableTest, ShowsTheCodes32To255InTheStylesFace) {
  WhileOpen([](CSymbolTableDlg& table) {
    table.DoDataExchange(true);
    ASSERT_EQ(table.m_strChars.size(), 224u);
    EXPECT_EQ(table.m_strChars.front(), ' ');
    EXPECT_EQ(static_cast<unsigned char>(table.m_strChars.back()), 255);
    EXPECT_EQ(table.m_lblFace->text(), QString("Arial"));
    EXPECT_EQ(table.m_editChars->font().family(), QString("Arial"));
    EXPECT_EQ(table.m_editChars->font().pixelSize(), 14);
  });
}

TEST_F(SymbolTableTest, CopiesNothingWithoutASelection) {
  WhileOpen([](CSymbolTableDlg& table) { table.m_btnCopy->click(); });
  EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

TEST_F(SymbolTableTest, CopiesExactlyTheSelectedBytes) {
  // 0x97 to 0x99 hold the code page's one hole, 0x98, which must come back as itself.
  WhileOpen([](CSymbolTableDlg& table) {
    Select(table, 0x97 - 32, 0x9A - 32);
    table.m_btnCopy->click();
  });
  EXPECT_EQ(Cp1251FromQString(QApplication::clipboard()->text()), std::string("\x97\x98\x99"));
}

}  // namespace
