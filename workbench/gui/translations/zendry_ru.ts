<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ContextMenuPresenter</name>
    <message>
        <source>Repeat %1</source>
        <translation>Повторить %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Zoom Extents</source>
        <translation>Показать до границ</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перенести</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выделение</translation>
    </message>
</context>
<context>
    <name>DrawingLoadTexts</name>
    <message>
        <source>Reading %1…</source>
        <translation>Чтение %1…</translation>
    </message>
    <message>
        <source>Opening drawing</source>
        <translation>Открытие чертежа</translation>
    </message>
</context>
<context>
    <name>wb::gui::MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новый</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Последние чертежи</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Вернуть</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>&amp;Стереть</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Zoom &amp;Window</source>
        <translation>Показать &amp;рамкой</translation>
    </message>
    <message>
        <source>Zoom &amp;Previous</source>
        <translation>&amp;Предыдущий вид</translation>
    </message>
    <message>
        <source>Zoom &amp;Extents</source>
        <translation>Показать до &amp;границ</translation>
    </message>
    <message>
        <source>&amp;Regenerate</source>
        <translation>&amp;Регенерировать</translation>
    </message>
    <message>
        <source>&amp;Model Space</source>
        <translation>&amp;Модель</translation>
    </message>
    <message>
        <source>&amp;Paper Space</source>
        <translation>&amp;Лист</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Рисование</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Отрезок</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Текст</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Редактирование</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Перенести</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>Фор&amp;мат</translation>
    </message>
    <message>
        <source>Text &amp;Style</source>
        <translation>&amp;Текстовый стиль</translation>
    </message>
    <message>
        <source>&amp;Layer</source>
        <translation>&amp;Слой</translation>
    </message>
    <message>
        <source>&amp;UCS Origin</source>
        <translation>&amp;Начало ПСК</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About Zendry</source>
        <translation>&amp;О программе Зендри</translation>
    </message>
    <message>
        <source>No recent drawings</source>
        <translation>Нет последних чертежей</translation>
    </message>
</context>
<context>
    <name>wb::gui::StatusBar</name>
    <message>
        <source>ORTHO</source>
        <translation>ОРТО</translation>
    </message>
    <message>
        <source>Orthogonal mode: points follow the horizontal or vertical from the base point (F8)</source>
        <translation>Орто-режим: точки ложатся на горизонталь или вертикаль от базовой точки (F8)</translation>
    </message>
    <message>
        <source>MODEL</source>
        <translation>МОДЕЛЬ</translation>
    </message>
    <message>
        <source>PAPER</source>
        <translation>ЛИСТ</translation>
    </message>
    <message>
        <source>Model space is shown; click for the paper-space layout</source>
        <translation>Показана модель; щелчок — лист</translation>
    </message>
    <message>
        <source>The paper-space layout is shown; click for model space</source>
        <translation>Показан лист; щелчок — модель</translation>
    </message>
</context>
<context>
    <name>wb::gui::WorkbenchWindow</name>
    <message>
        <source>Command Line</source>
        <translation>Командная строка</translation>
    </message>
    <message>
        <source>Open Drawing</source>
        <translation>Открыть чертёж</translation>
    </message>
    <message>
        <source>DXF drawings (%1);;All files (*)</source>
        <translation>Чертежи DXF (%1);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Cannot Open Drawing</source>
        <translation>Не удалось открыть чертёж</translation>
    </message>
    <message>
        <source>Save Drawing As</source>
        <translation>Сохранить чертёж как</translation>
    </message>
    <message>
        <source>DXF drawings (%1)</source>
        <translation>Чертежи DXF (%1)</translation>
    </message>
    <message>
        <source>Cannot Save Drawing</source>
        <translation>Не удалось сохранить чертёж</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>The drawing has changed. Save the changes?</source>
        <translation>Чертёж изменён. Сохранить изменения?</translation>
    </message>
    <message>
        <source>New drawing</source>
        <translation>Новый чертёж</translation>
    </message>
    <message>
        <source>About Zendry</source>
        <translation>О программе Зендри</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zendry&lt;/b&gt; workbench&lt;/p&gt;&lt;p&gt;A drawing host for the Zendry text editor: open a DXF drawing, type &lt;b&gt;CZD&lt;/b&gt; or right-click a text to edit it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Рабочее место &lt;b&gt;Зендри&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Чертёжная среда для текстового редактора Зендри: откройте чертёж DXF, наберите &lt;b&gt;CZD&lt;/b&gt; или щёлкните текст правой кнопкой, чтобы его отредактировать.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Type a command below: CZD edits texts (or right-click a text), LINE and TEXT draw, ERASE and MOVE change, U undoes. The middle button or the arrow keys pan, the wheel zooms, F8 switches ORTHO.</source>
        <translation>Введите команду ниже: CZD редактирует тексты (или щёлкните текст правой кнопкой), LINE и TEXT рисуют, ERASE и MOVE изменяют, U отменяет. Средняя кнопка или стрелки сдвигают вид, колесо масштабирует, F8 включает ОРТО.</translation>
    </message>
</context>
</TS>
