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
    <name>HelpPage</name>
    <message>
        <source>&lt;h2&gt;Zendry workbench&lt;/h2&gt;&lt;p&gt;A drawing host for the Zendry text editor. Type a command into the command line at the foot of the window and press Enter or Space; Escape cancels. Command names are English in every language.&lt;/p&gt;&lt;h3&gt;Editing text with Zendry&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Select a text and type &lt;b&gt;CZD&lt;/b&gt;, or type &lt;b&gt;CZD&lt;/b&gt; and pick a point for a new text (Enter instead of a point lets you pick an existing text).&lt;/li&gt;&lt;li&gt;Double-click a TEXT, MTEXT, attribute or dimension.&lt;/li&gt;&lt;li&gt;Right-click a text and choose &lt;b&gt;Зендри&lt;/b&gt;, or use the &lt;b&gt;Зендри&lt;/b&gt; menu.&lt;/li&gt;&lt;li&gt;In the panel: Enter starts the next line below, F5 a new entry, F4 picks another text in the drawing; Escape in the text line closes the panel keeping what is written, Escape elsewhere in the panel takes the edit back.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Commands&lt;/h3&gt;&lt;p&gt;&lt;b&gt;LINE&lt;/b&gt;, &lt;b&gt;TEXT&lt;/b&gt; draw; &lt;b&gt;ERASE&lt;/b&gt;, &lt;b&gt;MOVE&lt;/b&gt; change; &lt;b&gt;U&lt;/b&gt; undoes and &lt;b&gt;REDO&lt;/b&gt; redoes a whole command; &lt;b&gt;ZOOM&lt;/b&gt; (Extents, Window, Previous, Center), &lt;b&gt;REGEN&lt;/b&gt;; &lt;b&gt;STYLE&lt;/b&gt;, &lt;b&gt;LAYER&lt;/b&gt;, &lt;b&gt;UCS&lt;/b&gt;; a system variable&apos;s name shows or sets it.&lt;/p&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;p&gt;Ctrl+N new, Ctrl+O open, Ctrl+S save, Ctrl+Z undo, Ctrl+Y redo, Escape cancel, F1 this page, F8 ORTHO. The wheel zooms at the cursor, the middle button or the arrow keys pan. The keys act on the drawing wherever the focus is.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Рабочее место Зендри&lt;/h2&gt;&lt;p&gt;Чертёжная среда для текстового редактора Зендри. Введите команду в командную строку внизу окна и нажмите Enter или пробел; Escape прерывает. Имена команд английские на любом языке.&lt;/p&gt;&lt;h3&gt;Редактирование текста Зендри&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Выберите текст и введите &lt;b&gt;CZD&lt;/b&gt;, или введите &lt;b&gt;CZD&lt;/b&gt; и укажите точку нового текста (Enter вместо точки позволяет выбрать существующий текст).&lt;/li&gt;&lt;li&gt;Дважды щёлкните по тексту, многострочному тексту, атрибуту или размеру.&lt;/li&gt;&lt;li&gt;Щёлкните правой кнопкой по тексту и выберите &lt;b&gt;Зендри&lt;/b&gt;, или воспользуйтесь меню &lt;b&gt;Зендри&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;В панели: Enter начинает следующую строку ниже, F5 — новую запись, F4 выбирает другой текст на чертеже; Escape в строке текста закрывает панель, сохраняя написанное, Escape в другом месте панели отменяет правку.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Команды&lt;/h3&gt;&lt;p&gt;&lt;b&gt;LINE&lt;/b&gt;, &lt;b&gt;TEXT&lt;/b&gt; рисуют; &lt;b&gt;ERASE&lt;/b&gt;, &lt;b&gt;MOVE&lt;/b&gt; изменяют; &lt;b&gt;U&lt;/b&gt; отменяет и &lt;b&gt;REDO&lt;/b&gt; возвращает целую команду; &lt;b&gt;ZOOM&lt;/b&gt; (Extents, Window, Previous, Center), &lt;b&gt;REGEN&lt;/b&gt;; &lt;b&gt;STYLE&lt;/b&gt;, &lt;b&gt;LAYER&lt;/b&gt;, &lt;b&gt;UCS&lt;/b&gt;; имя системной переменной показывает или задаёт её.&lt;/p&gt;&lt;h3&gt;Клавиши&lt;/h3&gt;&lt;p&gt;Ctrl+N новый, Ctrl+O открыть, Ctrl+S сохранить, Ctrl+Z отменить, Ctrl+Y вернуть, Escape прервать, F1 эта страница, F8 ОРТО. Колесо масштабирует у курсора, средняя кнопка или стрелки сдвигают вид. Клавиши действуют на чертёж, где бы ни был фокус.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zendry Help</source>
        <translation>Справка Зендри</translation>
    </message>
</context>
<context>
    <name>HostTexts</name>
    <message>
        <source>Command: </source>
        <translation>Команда: </translation>
    </message>
    <message>
        <source>Command: %1</source>
        <translation>Команда: %1</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.  Press F1 for help.</source>
        <translation>Неизвестная команда &quot;%1&quot;.  Справка: F1.</translation>
    </message>
    <message>
        <source>*Cancel*</source>
        <translation>*Прервано*</translation>
    </message>
    <message>
        <source>Specify first point: %1</source>
        <translation>Первая точка: %1</translation>
    </message>
    <message>
        <source>Specify next point or [Undo]: %1</source>
        <translation>Следующая точка или [Undo]: %1</translation>
    </message>
    <message>
        <source>Specify next point or [Close/Undo]: %1</source>
        <translation>Следующая точка или [Close/Undo]: %1</translation>
    </message>
    <message>
        <source>All segments already undone.</source>
        <translation>Все отрезки уже отменены.</translation>
    </message>
    <message>
        <source>Select objects: %1</source>
        <translation>Выберите объекты: %1</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>Найдено: %1</translation>
    </message>
    <message>
        <source>Specify opposite corner: %1</source>
        <translation>Противоположный угол: %1</translation>
    </message>
    <message>
        <source>Specify base point: %1</source>
        <translation>Базовая точка: %1</translation>
    </message>
    <message>
        <source>Specify second point or &lt;use first point as displacement&gt;: %1</source>
        <translation>Вторая точка или &lt;считать перемещением первую точку&gt;: %1</translation>
    </message>
    <message>
        <source>Current text style:  &quot;%1&quot;  Text height:  %2</source>
        <translation>Текущий текстовый стиль:  &quot;%1&quot;  Высота текста:  %2</translation>
    </message>
    <message>
        <source>Specify start point of text or [Style]: %1</source>
        <translation>Начальная точка текста или [Style]: %1</translation>
    </message>
    <message>
        <source>Specify height &lt;%1&gt;: %2</source>
        <translation>Высота &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Specify height of text &lt;%1&gt;: %2</source>
        <translation>Высота текста &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Specify rotation angle of text &lt;%1&gt;: %2</source>
        <translation>Угол поворота текста &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Enter text: %1</source>
        <translation>Введите текст: %1</translation>
    </message>
    <message>
        <source>Cannot find text style &quot;%1&quot;.</source>
        <translation>Текстовый стиль &quot;%1&quot; не найден.</translation>
    </message>
    <message>
        <source>Specify corner of window, enter a scale factor (nX or nXP), or</source>
        <translation>Угол рамки, масштаб (nX или nXP) или</translation>
    </message>
    <message>
        <source>[All/Center/Extents/Previous/Window] &lt;real time&gt;: %1</source>
        <translation>[All/Center/Extents/Previous/Window] &lt;реальное время&gt;: %1</translation>
    </message>
    <message>
        <source>Specify first corner: %1</source>
        <translation>Первый угол: %1</translation>
    </message>
    <message>
        <source>Specify center point: %1</source>
        <translation>Центр: %1</translation>
    </message>
    <message>
        <source>Enter magnification or height &lt;%1&gt;: %2</source>
        <translation>Масштаб или высота &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>No previous view saved.</source>
        <translation>Предыдущий вид не сохранён.</translation>
    </message>
    <message>
        <source>Regenerating model.</source>
        <translation>Регенерация модели.</translation>
    </message>
    <message>
        <source>Regenerating layout.</source>
        <translation>Регенерация листа.</translation>
    </message>
    <message>
        <source>Invalid point.</source>
        <translation>Неверная точка.</translation>
    </message>
    <message>
        <source>Requires a point.</source>
        <translation>Требуется точка.</translation>
    </message>
    <message>
        <source>Requires numeric value.</source>
        <translation>Требуется число.</translation>
    </message>
    <message>
        <source>Requires a positive number.</source>
        <translation>Требуется положительное число.</translation>
    </message>
    <message>
        <source>Value must be positive and nonzero.</source>
        <translation>Значение должно быть положительным и ненулевым.</translation>
    </message>
    <message>
        <source>Invalid option keyword.</source>
        <translation>Неверный параметр.</translation>
    </message>
    <message>
        <source>Point or option keyword required.</source>
        <translation>Требуется точка или параметр.</translation>
    </message>
    <message>
        <source>Specify new origin point &lt;0,0,0&gt;: %1</source>
        <translation>Новое начало координат &lt;0,0,0&gt;: %1</translation>
    </message>
    <message>
        <source>Enter an option [Origin/World] &lt;World&gt;: %1</source>
        <translation>Задайте параметр [Origin/World] &lt;World&gt;: %1</translation>
    </message>
    <message>
        <source>Enter new value for %1 &lt;%2&gt;: %3</source>
        <translation>Новое значение %1 &lt;%2&gt;: %3</translation>
    </message>
    <message>
        <source>Unknown variable name.</source>
        <translation>Неизвестное имя переменной.</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Нечего возвращать</translation>
    </message>
    <message>
        <source>Everything has been undone</source>
        <translation>Всё отменено</translation>
    </message>
    <message>
        <source>Enter style name &lt;%1&gt;: %2</source>
        <translation>Имя стиля &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Enter name of text style &lt;%1&gt;: %2</source>
        <translation>Имя текстового стиля &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Specify font file &lt;%1&gt;: %2</source>
        <translation>Файл шрифта &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Specify width factor &lt;%1&gt;: %2</source>
        <translation>Степень растяжения &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now the current text style.</source>
        <translation>&quot;%1&quot; теперь текущий текстовый стиль.</translation>
    </message>
    <message>
        <source>Enter an option [?/ON/OFF/LOck/Unlock]: %1</source>
        <translation>Задайте параметр [?/ON/OFF/LOck/Unlock]: %1</translation>
    </message>
    <message>
        <source>Cannot find layer &quot;%1&quot;.</source>
        <translation>Слой &quot;%1&quot; не найден.</translation>
    </message>
    <message>
        <source>&lt;Ortho on&gt;</source>
        <translation>&lt;Орто вкл&gt;</translation>
    </message>
    <message>
        <source>&lt;Ortho off&gt;</source>
        <translation>&lt;Орто откл&gt;</translation>
    </message>
    <message>
        <source>Model space is empty; layouts: %1.</source>
        <translation>Пространство модели пусто; листы: %1.</translation>
    </message>
    <message>
        <source>Model space is empty; blocks: %1.</source>
        <translation>Пространство модели пусто; блоки: %1.</translation>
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
        <source>Zendry &amp;Help</source>
        <translation>&amp;Справка Зендри</translation>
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
    <name>wb::gui::MainToolbar</name>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>New drawing (Ctrl+N)</source>
        <translation>Новый чертёж (Ctrl+N)</translation>
    </message>
    <message>
        <source>Open a drawing (Ctrl+O)</source>
        <translation>Открыть чертёж (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save the drawing (Ctrl+S)</source>
        <translation>Сохранить чертёж (Ctrl+S)</translation>
    </message>
    <message>
        <source>Undo the last command (Ctrl+Z)</source>
        <translation>Отменить последнюю команду (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Y)</source>
        <translation>Вернуть (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Отрезок</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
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
        <source>Zoom Extents</source>
        <translation>Показать до границ</translation>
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
        <source>Type a command below: CZD edits texts (or double-click or right-click a text), LINE and TEXT draw, ERASE and MOVE change, U undoes. The middle button or the arrow keys pan, the wheel zooms, F8 switches ORTHO, F1 opens the help.</source>
        <translation>Введите команду ниже: CZD редактирует тексты (или двойной щелчок либо правый щелчок по тексту), LINE и TEXT рисуют, ERASE и MOVE изменяют, U отменяет. Средняя кнопка или стрелки сдвигают вид, колесо масштабирует, F8 включает ОРТО, F1 открывает справку.</translation>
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
</context>
</TS>
