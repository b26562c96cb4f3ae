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
        <source>&lt;h2&gt;Zendry workbench&lt;/h2&gt;&lt;p&gt;A drawing host for the Zendry text editor. Type a command into the command line at the foot of the window and press Enter or Space; Escape cancels. Command names are English in every language.&lt;/p&gt;&lt;h3&gt;Editing text with Zendry&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Select a text and type &lt;b&gt;CZD&lt;/b&gt;, or type &lt;b&gt;CZD&lt;/b&gt; and pick a point for a new text (Enter instead of a point lets you pick an existing text).&lt;/li&gt;&lt;li&gt;Double-click a TEXT, MTEXT, attribute or dimension.&lt;/li&gt;&lt;li&gt;Right-click a text and choose &lt;b&gt;Зендри&lt;/b&gt;, or use the &lt;b&gt;Зендри&lt;/b&gt; menu.&lt;/li&gt;&lt;li&gt;In the panel: Enter starts the next line below, F5 a new entry, F4 picks another text in the drawing; Escape in the text line closes the panel keeping what is written, Escape elsewhere in the panel takes the edit back.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Commands&lt;/h3&gt;&lt;p&gt;&lt;b&gt;LINE&lt;/b&gt;, &lt;b&gt;CIRCLE&lt;/b&gt;, &lt;b&gt;ARC&lt;/b&gt;, &lt;b&gt;RECTANG&lt;/b&gt;, &lt;b&gt;POINT&lt;/b&gt;, &lt;b&gt;TEXT&lt;/b&gt; draw; &lt;b&gt;ERASE&lt;/b&gt;, &lt;b&gt;MOVE&lt;/b&gt;, &lt;b&gt;COPY&lt;/b&gt;, &lt;b&gt;ROTATE&lt;/b&gt;, &lt;b&gt;SCALE&lt;/b&gt;, &lt;b&gt;MIRROR&lt;/b&gt; change; &lt;b&gt;U&lt;/b&gt; undoes and &lt;b&gt;REDO&lt;/b&gt; redoes a whole command; &lt;b&gt;ZOOM&lt;/b&gt; (Extents, Window, Previous, Center), &lt;b&gt;REGEN&lt;/b&gt;; &lt;b&gt;STYLE&lt;/b&gt;, &lt;b&gt;LAYER&lt;/b&gt;, &lt;b&gt;UCS&lt;/b&gt;; a system variable&apos;s name shows or sets it.&lt;/p&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;p&gt;Ctrl+N new, Ctrl+O open, Ctrl+S save, Ctrl+P print, Ctrl+Z undo, Ctrl+Y redo, Escape cancel, F1 this page, F8 ORTHO. The wheel zooms at the cursor, the middle button or the arrow keys pan. The keys act on the drawing wherever the focus is.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Рабочее место Зендри&lt;/h2&gt;&lt;p&gt;Чертёжная среда для текстового редактора Зендри. Введите команду в командную строку внизу окна и нажмите Enter или пробел; Escape прерывает. Имена команд английские на любом языке.&lt;/p&gt;&lt;h3&gt;Редактирование текста Зендри&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Выберите текст и введите &lt;b&gt;CZD&lt;/b&gt;, или введите &lt;b&gt;CZD&lt;/b&gt; и укажите точку нового текста (Enter вместо точки позволяет выбрать существующий текст).&lt;/li&gt;&lt;li&gt;Дважды щёлкните по тексту, многострочному тексту, атрибуту или размеру.&lt;/li&gt;&lt;li&gt;Щёлкните правой кнопкой по тексту и выберите &lt;b&gt;Зендри&lt;/b&gt;, или воспользуйтесь меню &lt;b&gt;Зендри&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;В панели: Enter начинает следующую строку ниже, F5 — новую запись, F4 выбирает другой текст на чертеже; Escape в строке текста закрывает панель, сохраняя написанное, Escape в другом месте панели отменяет правку.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Команды&lt;/h3&gt;&lt;p&gt;&lt;b&gt;LINE&lt;/b&gt;, &lt;b&gt;CIRCLE&lt;/b&gt;, &lt;b&gt;ARC&lt;/b&gt;, &lt;b&gt;RECTANG&lt;/b&gt;, &lt;b&gt;POINT&lt;/b&gt;, &lt;b&gt;TEXT&lt;/b&gt; рисуют; &lt;b&gt;ERASE&lt;/b&gt;, &lt;b&gt;MOVE&lt;/b&gt;, &lt;b&gt;COPY&lt;/b&gt;, &lt;b&gt;ROTATE&lt;/b&gt;, &lt;b&gt;SCALE&lt;/b&gt;, &lt;b&gt;MIRROR&lt;/b&gt; изменяют; &lt;b&gt;U&lt;/b&gt; отменяет и &lt;b&gt;REDO&lt;/b&gt; возвращает целую команду; &lt;b&gt;ZOOM&lt;/b&gt; (Extents, Window, Previous, Center), &lt;b&gt;REGEN&lt;/b&gt;; &lt;b&gt;STYLE&lt;/b&gt;, &lt;b&gt;LAYER&lt;/b&gt;, &lt;b&gt;UCS&lt;/b&gt;; имя системной переменной показывает или задаёт её.&lt;/p&gt;&lt;h3&gt;Клавиши&lt;/h3&gt;&lt;p&gt;Ctrl+N новый, Ctrl+O открыть, Ctrl+S сохранить, Ctrl+P печать, Ctrl+Z отменить, Ctrl+Y вернуть, Escape прервать, F1 эта страница, F8 ОРТО. Колесо масштабирует у курсора, средняя кнопка или стрелки сдвигают вид. Клавиши действуют на чертёж, где бы ни был фокус.&lt;/p&gt;</translation>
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
        <source>** STRETCH **</source>
        <translation>** РАСТЯНУТЬ **</translation>
    </message>
    <message>
        <source>Specify stretch point or [eXit]: %1</source>
        <translation>Точка растягивания или [eXit]: %1</translation>
    </message>
    <message>
        <source>No grip is selected.</source>
        <translation>Ручка не выбрана.</translation>
    </message>
    <message>
        <source>Not changed: %1 (the point would leave no sound shape).</source>
        <translation>Не изменено: %1 (в этой точке форма не получится).</translation>
    </message>
    <message>
        <source>&lt;Osnap on&gt;</source>
        <translation>&lt;Привязка вкл&gt;</translation>
    </message>
    <message>
        <source>&lt;Osnap off&gt;</source>
        <translation>&lt;Привязка откл&gt;</translation>
    </message>
    <message>
        <source>Model space is empty; layouts: %1.</source>
        <translation>Пространство модели пусто; листы: %1.</translation>
    </message>
    <message>
        <source>Model space is empty; blocks: %1.</source>
        <translation>Пространство модели пусто; блоки: %1.</translation>
    </message>
    <message>
        <source>*Invalid selection*</source>
        <translation>*Неверный выбор*</translation>
    </message>
    <message>
        <source>Expects a point or Last</source>
        <translation>Ожидается точка или Last</translation>
    </message>
    <message>
        <source>Expects a point or Last/ALL</source>
        <translation>Ожидается точка или Last/ALL</translation>
    </message>
    <message>
        <source>%1 found, %2 duplicate, %3 total</source>
        <translation>Найдено: %1, повторов: %2, всего: %3</translation>
    </message>
    <message>
        <source>%1 found, %2 duplicates, %3 total</source>
        <translation>Найдено: %1, повторов: %2, всего: %3</translation>
    </message>
    <message>
        <source>Specify a point: %1</source>
        <translation>Точка: %1</translation>
    </message>
    <message>
        <source>Requires numeric distance or second point.</source>
        <translation>Требуется число или вторая точка.</translation>
    </message>
    <message>
        <source>Requires valid numeric angle or second point.</source>
        <translation>Требуется угол или вторая точка.</translation>
    </message>
    <message>
        <source>Value must be positive or zero.</source>
        <translation>Значение должно быть неотрицательным.</translation>
    </message>
    <message>
        <source>Requires an integer value.</source>
        <translation>Требуется целое число.</translation>
    </message>
    <message>
        <source>Requires an integer between %1 and %2.</source>
        <translation>Требуется целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>Invalid value.</source>
        <translation>Неверное значение.</translation>
    </message>
    <message>
        <source>Wrong type of value for %1.</source>
        <translation>Неверный тип значения %1.</translation>
    </message>
    <message>
        <source>%1 = %2 (read only)</source>
        <translation>%1 = %2 (только чтение)</translation>
    </message>
    <message>
        <source>Specify center point for circle or [3P/2P]: %1</source>
        <translation>Центр круга или [3P/2P]: %1</translation>
    </message>
    <message>
        <source>Specify radius of circle or [Diameter]: %1</source>
        <translation>Радиус круга или [Diameter]: %1</translation>
    </message>
    <message>
        <source>Specify diameter of circle: %1</source>
        <translation>Диаметр круга: %1</translation>
    </message>
    <message>
        <source>Specify first end point of circle&apos;s diameter: %1</source>
        <translation>Первая конечная точка диаметра круга: %1</translation>
    </message>
    <message>
        <source>Specify second end point of circle&apos;s diameter: %1</source>
        <translation>Вторая конечная точка диаметра круга: %1</translation>
    </message>
    <message>
        <source>Specify first point on circle: %1</source>
        <translation>Первая точка круга: %1</translation>
    </message>
    <message>
        <source>Specify second point on circle: %1</source>
        <translation>Вторая точка круга: %1</translation>
    </message>
    <message>
        <source>Specify third point on circle: %1</source>
        <translation>Третья точка круга: %1</translation>
    </message>
    <message>
        <source>The two end points must differ.</source>
        <translation>Конечные точки должны различаться.</translation>
    </message>
    <message>
        <source>The three points lie on one line: no circle passes through them.</source>
        <translation>Три точки лежат на одной прямой: круг через них не проходит.</translation>
    </message>
    <message>
        <source>Specify start point of arc or [Center]: %1</source>
        <translation>Начальная точка дуги или [Center]: %1</translation>
    </message>
    <message>
        <source>Specify second point of arc or [Center]: %1</source>
        <translation>Вторая точка дуги или [Center]: %1</translation>
    </message>
    <message>
        <source>Specify center point of arc: %1</source>
        <translation>Центр дуги: %1</translation>
    </message>
    <message>
        <source>Specify start point of arc: %1</source>
        <translation>Начальная точка дуги: %1</translation>
    </message>
    <message>
        <source>Specify end point of arc: %1</source>
        <translation>Конечная точка дуги: %1</translation>
    </message>
    <message>
        <source>The start point lies on the center: no arc.</source>
        <translation>Начальная точка совпадает с центром: дуги нет.</translation>
    </message>
    <message>
        <source>The three points lie on one line: no arc passes through them.</source>
        <translation>Три точки лежат на одной прямой: дуга через них не проходит.</translation>
    </message>
    <message>
        <source>Specify first corner point or [Width]: %1</source>
        <translation>Первый угол или [Width]: %1</translation>
    </message>
    <message>
        <source>Specify other corner point or [Dimensions]: %1</source>
        <translation>Второй угол или [Dimensions]: %1</translation>
    </message>
    <message>
        <source>Specify line width for rectangles &lt;%1&gt;: %2</source>
        <translation>Ширина линии прямоугольников &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Specify length for rectangles &lt;%1&gt;: %2</source>
        <translation>Длина прямоугольников &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Specify width for rectangles &lt;%1&gt;: %2</source>
        <translation>Ширина прямоугольников &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>The corners must differ in both directions.</source>
        <translation>Углы должны различаться по обоим направлениям.</translation>
    </message>
    <message>
        <source>Current settings:  Copy mode = Multiple</source>
        <translation>Текущие настройки:  Режим копирования = Несколько</translation>
    </message>
    <message>
        <source>Specify base point or [Displacement] &lt;Displacement&gt;: %1</source>
        <translation>Базовая точка или [Displacement] &lt;Displacement&gt;: %1</translation>
    </message>
    <message>
        <source>Specify displacement: %1</source>
        <translation>Перемещение: %1</translation>
    </message>
    <message>
        <source>Specify second point or [Exit/Undo] &lt;Exit&gt;: %1</source>
        <translation>Вторая точка или [Exit/Undo] &lt;Exit&gt;: %1</translation>
    </message>
    <message>
        <source>Current positive angle in UCS:  ANGDIR=counterclockwise  ANGBASE=0</source>
        <translation>Текущее положительное направление углов в ПСК:  ANGDIR=против часовой стрелки  ANGBASE=0</translation>
    </message>
    <message>
        <source>Specify rotation angle or [Copy] &lt;%1&gt;: %2</source>
        <translation>Угол поворота или [Copy] &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Rotating a copy of the selected objects.</source>
        <translation>Поворачивается копия выбранных объектов.</translation>
    </message>
    <message>
        <source>Specify scale factor or [Copy]: %1</source>
        <translation>Масштаб или [Copy]: %1</translation>
    </message>
    <message>
        <source>Scaling a copy of the selected objects.</source>
        <translation>Масштабируется копия выбранных объектов.</translation>
    </message>
    <message>
        <source>Specify first point of mirror line: %1</source>
        <translation>Первая точка оси отражения: %1</translation>
    </message>
    <message>
        <source>Specify second point of mirror line: %1</source>
        <translation>Вторая точка оси отражения: %1</translation>
    </message>
    <message>
        <source>The mirror line needs two different points.</source>
        <translation>Оси отражения нужны две разные точки.</translation>
    </message>
    <message>
        <source>Erase source objects? [Yes/No] &lt;N&gt;: %1</source>
        <translation>Удалить исходные объекты? [Yes/No] &lt;N&gt;: %1</translation>
    </message>
    <message>
        <source>Invalid style name &quot;%1&quot;.</source>
        <translation>Неверное имя стиля &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The text style &quot;%1&quot; could not be written.</source>
        <translation>Текстовый стиль &quot;%1&quot; не удалось записать.</translation>
    </message>
    <message>
        <source>Font file &quot;%1&quot; not found; its texts are drawn with the fallback font.</source>
        <translation>Файл шрифта &quot;%1&quot; не найден; тексты стиля рисуются запасным шрифтом.</translation>
    </message>
    <message>
        <source>Enter an option [?/Make/Set/New/ON/OFF/Color/Ltype/Freeze/Thaw/LOck/Unlock]: %1</source>
        <translation>Задайте параметр [?/Make/Set/New/ON/OFF/Color/Ltype/Freeze/Thaw/LOck/Unlock]: %1</translation>
    </message>
    <message>
        <source>Enter name for new layer (becomes the current layer) &lt;%1&gt;: %2</source>
        <translation>Имя нового слоя (станет текущим) &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Enter layer name to make current: %1</source>
        <translation>Имя слоя, который станет текущим: %1</translation>
    </message>
    <message>
        <source>Enter name list for new layer(s): %1</source>
        <translation>Имена новых слоёв: %1</translation>
    </message>
    <message>
        <source>Enter color name or number (1-255): %1</source>
        <translation>Имя или номер цвета (1-255): %1</translation>
    </message>
    <message>
        <source>Requires an integer between 1 and 255 or a color name.</source>
        <translation>Требуется целое число от 1 до 255 или имя цвета.</translation>
    </message>
    <message>
        <source>Enter name list of layer(s) for color %1 &lt;%2&gt;: %3</source>
        <translation>Имена слоёв для цвета %1 &lt;%2&gt;: %3</translation>
    </message>
    <message>
        <source>Enter a loaded linetype name or [?] &lt;Continuous&gt;: %1</source>
        <translation>Имя загруженного типа линий или [?] &lt;Continuous&gt;: %1</translation>
    </message>
    <message>
        <source>Linetype %1 not found.  Use the LINETYPE command to load it.</source>
        <translation>Тип линий %1 не найден.  Загрузите его командой LINETYPE.</translation>
    </message>
    <message>
        <source>Loaded linetypes:</source>
        <translation>Загруженные типы линий:</translation>
    </message>
    <message>
        <source>Enter name list of layer(s) for linetype &quot;%1&quot; &lt;%2&gt;: %3</source>
        <translation>Имена слоёв для типа линий &quot;%1&quot; &lt;%2&gt;: %3</translation>
    </message>
    <message>
        <source>Enter name list of layer(s) to freeze: %1</source>
        <translation>Имена слоёв для замораживания: %1</translation>
    </message>
    <message>
        <source>Enter name list of layer(s) to thaw: %1</source>
        <translation>Имена слоёв для размораживания: %1</translation>
    </message>
    <message>
        <source>Enter name list of layer(s) to turn on: %1</source>
        <translation>Имена слоёв для включения: %1</translation>
    </message>
    <message>
        <source>Enter name list of layer(s) to turn off: %1</source>
        <translation>Имена слоёв для отключения: %1</translation>
    </message>
    <message>
        <source>Enter name list of layer(s) to lock: %1</source>
        <translation>Имена слоёв для блокирования: %1</translation>
    </message>
    <message>
        <source>Enter name list of layer(s) to unlock: %1</source>
        <translation>Имена слоёв для разблокирования: %1</translation>
    </message>
    <message>
        <source>Cannot freeze layer &quot;%1&quot;.  It is the CURRENT layer.</source>
        <translation>Нельзя заморозить слой &quot;%1&quot;.  Это ТЕКУЩИЙ слой.</translation>
    </message>
    <message>
        <source>Cannot set current layer to a frozen layer.</source>
        <translation>Замороженный слой нельзя сделать текущим.</translation>
    </message>
    <message>
        <source>Invalid layer name.</source>
        <translation>Неверное имя слоя.</translation>
    </message>
    <message>
        <source>Current layer:  &quot;%1&quot;</source>
        <translation>Текущий слой:  &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Enter the module to load: %1</source>
        <translation>Загружаемый модуль: %1</translation>
    </message>
    <message>
        <source>Enter the module to unload: %1</source>
        <translation>Выгружаемый модуль: %1</translation>
    </message>
    <message>
        <source>Cannot find module &quot;%1&quot; in the data folder or the support folders; a module elsewhere is loaded by its absolute path.</source>
        <translation>Модуль &quot;%1&quot; не найден в папке данных и папках поддержки; модуль из другого места загружается по полному пути.</translation>
    </message>
    <message>
        <source>Cannot find module &quot;%1&quot;.</source>
        <translation>Модуль &quot;%1&quot; не найден.</translation>
    </message>
    <message>
        <source>Module &quot;%1&quot; is already loaded.</source>
        <translation>Модуль &quot;%1&quot; уже загружен.</translation>
    </message>
    <message>
        <source>Cannot load module &quot;%1&quot;: %2.</source>
        <translation>Не удалось загрузить модуль &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Module &quot;%1&quot; is not a host module: it lacks acrxGetApiVersion or acrxEntryPoint.</source>
        <translation>Модуль &quot;%1&quot; не является модулем хоста: в нём нет acrxGetApiVersion или acrxEntryPoint.</translation>
    </message>
    <message>
        <source>Module &quot;%1&quot; was built for host interface %2; this host has %3.</source>
        <translation>Модуль &quot;%1&quot; собран для интерфейса хоста %2; у этого хоста %3.</translation>
    </message>
    <message>
        <source>Module &quot;%1&quot; failed to initialise.</source>
        <translation>Модуль &quot;%1&quot; не смог запуститься.</translation>
    </message>
    <message>
        <source>Module &quot;%1&quot; is not loaded.</source>
        <translation>Модуль &quot;%1&quot; не загружен.</translation>
    </message>
    <message>
        <source>Module &quot;%1&quot; is locked and cannot be unloaded.</source>
        <translation>Модуль &quot;%1&quot; заблокирован и не может быть выгружен.</translation>
    </message>
    <message>
        <source>Module &quot;%1&quot; is running and cannot be unloaded now.</source>
        <translation>Модуль &quot;%1&quot; выполняется, сейчас его нельзя выгрузить.</translation>
    </message>
    <message>
        <source>Error in %1: %2</source>
        <translation>Ошибка в %1: %2</translation>
    </message>
    <message>
        <source>Font not found: %1, drawn with %2</source>
        <translation>Шрифт не найден: %1, рисуется шрифтом %2</translation>
    </message>
    <message>
        <source>Fonts not found: %1, drawn with %2</source>
        <translation>Шрифты не найдены: %1, рисуются шрифтом %2</translation>
    </message>
    <message>
        <source>Current osnap modes: none</source>
        <translation>Текущие режимы привязки: нет</translation>
    </message>
    <message>
        <source>Current osnap modes: %1</source>
        <translation>Текущие режимы привязки: %1</translation>
    </message>
    <message>
        <source>Enter list of object snap modes: %1</source>
        <translation>Список режимов объектной привязки: %1</translation>
    </message>
    <message>
        <source>Unknown object snap mode. Use ENDpoint, MIDpoint, CENter, NODe, QUAdrant, INTersection, INSertion, PERpendicular, NEArest or NONe, separated by commas.</source>
        <translation>Неизвестный режим привязки. Используйте ENDpoint, MIDpoint, CENter, NODe, QUAdrant, INTersection, INSertion, PERpendicular, NEArest или NONe через запятую.</translation>
    </message>
    <message>
        <source>No %1 found for specified point.</source>
        <translation>Для указанной точки не найдено: %1.</translation>
    </message>
    <message>
        <source>Point required.</source>
        <translation>Требуется точка.</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>к %1</translation>
    </message>
    <message>
        <source>Specify start point: %1</source>
        <translation>Начальная точка: %1</translation>
    </message>
    <message>
        <source>Current line-width is %1</source>
        <translation>Текущая ширина линии: %1</translation>
    </message>
    <message>
        <source>Specify next point or [Arc/Close/Halfwidth/Length/Undo/Width]: %1</source>
        <translation>Следующая точка или [Arc/Close/Halfwidth/Length/Undo/Width]: %1</translation>
    </message>
    <message>
        <source>Specify next point or [Arc/Halfwidth/Length/Undo/Width]: %1</source>
        <translation>Следующая точка или [Arc/Halfwidth/Length/Undo/Width]: %1</translation>
    </message>
    <message>
        <source>Specify endpoint of arc or [Angle/CLose/Direction/Halfwidth/Line/Second pt/Undo/Width]: %1</source>
        <translation>Конечная точка дуги или [Angle/CLose/Direction/Halfwidth/Line/Second pt/Undo/Width]: %1</translation>
    </message>
    <message>
        <source>Specify endpoint of arc or [Angle/Direction/Halfwidth/Line/Second pt/Undo/Width]: %1</source>
        <translation>Конечная точка дуги или [Angle/Direction/Halfwidth/Line/Second pt/Undo/Width]: %1</translation>
    </message>
    <message>
        <source>Specify endpoint of arc: %1</source>
        <translation>Конечная точка дуги: %1</translation>
    </message>
    <message>
        <source>Specify endpoint of the arc: %1</source>
        <translation>Конечная точка дуги: %1</translation>
    </message>
    <message>
        <source>Specify second point on arc: %1</source>
        <translation>Вторая точка дуги: %1</translation>
    </message>
    <message>
        <source>Specify included angle: %1</source>
        <translation>Центральный угол: %1</translation>
    </message>
    <message>
        <source>Specify length of line: %1</source>
        <translation>Длина отрезка: %1</translation>
    </message>
    <message>
        <source>Specify the tangent direction for the start point of arc: %1</source>
        <translation>Направление касательной в начальной точке дуги: %1</translation>
    </message>
    <message>
        <source>Specify starting width &lt;%1&gt;: %2</source>
        <translation>Начальная ширина &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Specify ending width &lt;%1&gt;: %2</source>
        <translation>Конечная ширина &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Specify starting half-width &lt;%1&gt;: %2</source>
        <translation>Начальная полуширина &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Specify ending half-width &lt;%1&gt;: %2</source>
        <translation>Конечная полуширина &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>The end point lies behind the start on its tangent: no arc joins them.</source>
        <translation>Конечная точка лежит позади начальной на касательной: дуга их не соединит.</translation>
    </message>
    <message>
        <source>The included angle must lie between -360 and 360 degrees, not 0.</source>
        <translation>Центральный угол должен быть от -360 до 360 градусов и не равен 0.</translation>
    </message>
    <message>
        <source>Enter property to change [Color/LAyer/LType/LWeight]: %1</source>
        <translation>Изменяемое свойство [Color/LAyer/LType/LWeight]: %1</translation>
    </message>
    <message>
        <source>Enter new color &lt;%1&gt;: %2</source>
        <translation>Новый цвет &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Enter new color: %1</source>
        <translation>Новый цвет: %1</translation>
    </message>
    <message>
        <source>Enter new layer name &lt;%1&gt;: %2</source>
        <translation>Имя нового слоя &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Enter new layer name: %1</source>
        <translation>Имя нового слоя: %1</translation>
    </message>
    <message>
        <source>Enter new linetype name &lt;%1&gt;: %2</source>
        <translation>Имя нового типа линий &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Enter new linetype name: %1</source>
        <translation>Имя нового типа линий: %1</translation>
    </message>
    <message>
        <source>Enter new lineweight &lt;%1&gt;: %2</source>
        <translation>Новый вес линий &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Enter new lineweight: %1</source>
        <translation>Новый вес линий: %1</translation>
    </message>
    <message>
        <source>Requires an integer between 1 and 255, BYLAYER, BYBLOCK or a color name.</source>
        <translation>Требуется целое число от 1 до 255, BYLAYER, BYBLOCK или имя цвета.</translation>
    </message>
    <message>
        <source>Requires ByLayer, ByBlock, Default or a lineweight from 0 to 2.11 mm.</source>
        <translation>Требуется ByLayer, ByBlock, Default или вес линий от 0 до 2.11 мм.</translation>
    </message>
    <message>
        <source>%1 could not be changed.</source>
        <translation>Не удалось изменить: %1.</translation>
    </message>
    <message>
        <source>Current active settings:  Color Layer Ltype Lineweight Text</source>
        <translation>Текущие активные настройки:  Цвет Слой Тип линий Вес линий Текст</translation>
    </message>
    <message>
        <source>Select source object: %1</source>
        <translation>Выберите исходный объект: %1</translation>
    </message>
    <message>
        <source>Select destination object(s): %1</source>
        <translation>Выберите целевые объекты: %1</translation>
    </message>
    <message>
        <source>%1 was not able to be exploded.</source>
        <translation>Не удалось расчленить: %1.</translation>
    </message>
    <message>
        <source>%1 were not able to be exploded.</source>
        <translation>Не удалось расчленить: %1.</translation>
    </message>
    <message>
        <source>%1 block reference not exploded: %2 in the block cannot follow its scales.</source>
        <translation>Не расчленено вхождение блока: %1; %2 в блоке не может следовать его масштабам.</translation>
    </message>
    <message>
        <source>%1 block references not exploded: %2 in the block cannot follow its scales.</source>
        <translation>Не расчленено вхождений блока: %1; %2 в блоке не может следовать их масштабам.</translation>
    </message>
    <message>
        <source>Current settings: Erase source=No</source>
        <translation>Текущие настройки: Удалить исходные=Нет</translation>
    </message>
    <message>
        <source>Current settings: Erase source=Yes</source>
        <translation>Текущие настройки: Удалить исходные=Да</translation>
    </message>
    <message>
        <source>Specify offset distance or [Through/Erase] &lt;%1&gt;: %2</source>
        <translation>Расстояние смещения или [Through/Erase] &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Erase source object after offsetting? [Yes/No] &lt;%1&gt;: %2</source>
        <translation>Удалить исходный объект после смещения? [Yes/No] &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Select object to offset or [Exit/Undo] &lt;Exit&gt;: %1</source>
        <translation>Выберите объект для смещения или [Exit/Undo] &lt;Exit&gt;: %1</translation>
    </message>
    <message>
        <source>Specify point on side to offset or [Exit/Undo] &lt;Exit&gt;: %1</source>
        <translation>Точка на стороне смещения или [Exit/Undo] &lt;Exit&gt;: %1</translation>
    </message>
    <message>
        <source>Specify through point or [Exit/Undo] &lt;Exit&gt;: %1</source>
        <translation>Точка, через которую пройдёт смещение, или [Exit/Undo] &lt;Exit&gt;: %1</translation>
    </message>
    <message>
        <source>Specify second point: %1</source>
        <translation>Вторая точка: %1</translation>
    </message>
    <message>
        <source>Requires numeric distance, two points, or option keyword.</source>
        <translation>Требуется расстояние, две точки или параметр.</translation>
    </message>
    <message>
        <source>Cannot offset that object.</source>
        <translation>Этот объект нельзя сместить.</translation>
    </message>
    <message>
        <source>Cannot offset that object at that distance.</source>
        <translation>Этот объект нельзя сместить на такое расстояние.</translation>
    </message>
    <message>
        <source>Current settings: Projection=UCS, Edge=None</source>
        <translation>Текущие настройки: Проекция=ПСК, Кромки=Без продолжения</translation>
    </message>
    <message>
        <source>Select cutting edges ...</source>
        <translation>Выберите режущие кромки ...</translation>
    </message>
    <message>
        <source>Select boundary edges ...</source>
        <translation>Выберите граничные кромки ...</translation>
    </message>
    <message>
        <source>Select objects or &lt;select all&gt;: %1</source>
        <translation>Выберите объекты или &lt;выбрать все&gt;: %1</translation>
    </message>
    <message>
        <source>Select objects to erase: %1</source>
        <translation>Выберите объекты для удаления: %1</translation>
    </message>
    <message>
        <source>Select object to trim or [eRase/Undo]: %1</source>
        <translation>Выберите обрезаемый объект или [eRase/Undo]: %1</translation>
    </message>
    <message>
        <source>Select object to extend or [Undo]: %1</source>
        <translation>Выберите удлиняемый объект или [Undo]: %1</translation>
    </message>
    <message>
        <source>Cannot trim this object.</source>
        <translation>Этот объект нельзя обрезать.</translation>
    </message>
    <message>
        <source>Cannot extend this object.</source>
        <translation>Этот объект нельзя удлинить.</translation>
    </message>
    <message>
        <source>Object does not intersect an edge.</source>
        <translation>Объект не пересекает кромку.</translation>
    </message>
    <message>
        <source>No edge in that direction.</source>
        <translation>В этом направлении нет кромки.</translation>
    </message>
    <message>
        <source>Command has been completely undone.</source>
        <translation>Команда полностью отменена.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Нечего отменять.</translation>
    </message>
    <message>
        <source>No object found there.</source>
        <translation>Там нет объекта.</translation>
    </message>
    <message>
        <source>Current settings: Mode = TRIM, Radius = %1</source>
        <translation>Текущие настройки: Режим = С обрезкой, Радиус = %1</translation>
    </message>
    <message>
        <source>Select first object or [Radius]: %1</source>
        <translation>Выберите первый объект или [Radius]: %1</translation>
    </message>
    <message>
        <source>Select second object: %1</source>
        <translation>Выберите второй объект: %1</translation>
    </message>
    <message>
        <source>Specify fillet radius &lt;%1&gt;: %2</source>
        <translation>Радиус сопряжения &lt;%1&gt;: %2</translation>
    </message>
    <message>
        <source>Cannot fillet an object with itself.</source>
        <translation>Объект нельзя сопрячь с самим собой.</translation>
    </message>
    <message>
        <source>Only lines can be filleted.</source>
        <translation>Сопрягаются только отрезки.</translation>
    </message>
    <message>
        <source>Lines are parallel.</source>
        <translation>Отрезки параллельны.</translation>
    </message>
    <message>
        <source>Radius is too large.</source>
        <translation>Радиус слишком велик.</translation>
    </message>
    <message>
        <source>The lines meet at their picked ends: no arc fits.</source>
        <translation>Отрезки сходятся выбранными концами: дуга не помещается.</translation>
    </message>
    <message>
        <source>%1 unloaded.</source>
        <translation>%1 выгружен.</translation>
    </message>
</context>
<context>
    <name>Autosave</name>
    <message>
        <source>A new drawing</source>
        <translation>Новый чертёж</translation>
    </message>
    <message>
        <source>Recover Drawing</source>
        <translation>Восстановление чертежа</translation>
    </message>
    <message>
        <source>%1 was not saved when Zendry last stopped. An automatic save of it from %2 is kept. Open it, or discard it?</source>
        <translation>%1 не был сохранён, когда Зендри завершился в прошлый раз. Есть его автосохранение от %2. Открыть его или удалить?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>The printer cannot be used.</source>
        <translation>Принтер недоступен.</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Не удаётся записать %1.</translation>
    </message>
</context>
<context>
    <name>wb::gui::LayersDock</name>
    <message>
        <source>Layers</source>
        <translation>Слои</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Тек.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Замор.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Блок.</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Linetype</source>
        <translation>Тип линий</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Новый слой</translation>
    </message>
    <message>
        <source>The current layer: click a row to make its layer current</source>
        <translation>Текущий слой: щелчок по строке делает её слой текущим</translation>
    </message>
    <message>
        <source>The layer&apos;s name</source>
        <translation>Имя слоя</translation>
    </message>
    <message>
        <source>On: the layer&apos;s objects are drawn</source>
        <translation>Включён: объекты слоя рисуются</translation>
    </message>
    <message>
        <source>Frozen: the layer&apos;s objects are neither drawn nor selected</source>
        <translation>Заморожен: объекты слоя не рисуются и не выбираются</translation>
    </message>
    <message>
        <source>Locked: the layer&apos;s objects are drawn but not changed</source>
        <translation>Блокирован: объекты слоя рисуются, но не изменяются</translation>
    </message>
    <message>
        <source>The layer&apos;s colour</source>
        <translation>Цвет слоя</translation>
    </message>
    <message>
        <source>The layer&apos;s linetype</source>
        <translation>Тип линий слоя</translation>
    </message>
</context>
<context>
    <name>wb::gui::PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Слой</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Linetype</source>
        <translation>Тип линий</translation>
    </message>
    <message>
        <source>Lineweight</source>
        <translation>Вес линий</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Ничего не выбрано</translation>
    </message>
    <message>
        <source>%1 objects%2</source>
        <translation>Объектов: %1%2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Начальный угол</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Конечный угол</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Вершины</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Замкнута</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
</context>
<context>
    <name>wb::gui::LayoutTabs</name>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
</context>
<context>
    <name>wb::gui::MainMenus</name>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Печать…</translation>
    </message>
    <message>
        <source>Export to P&amp;DF…</source>
        <translation>Экспорт в P&amp;DF…</translation>
    </message>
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
        <source>LWT</source>
        <translation>ВЕС</translation>
    </message>
    <message>
        <source>Show lineweights: lines as wide as they are drawn</source>
        <translation>Показ весов линий: линии такой толщины, какой они начерчены</translation>
    </message>
    <message>
        <source>ORTHO</source>
        <translation>ОРТО</translation>
    </message>
    <message>
        <source>OSNAP</source>
        <translation>ПРИВЯЗКА</translation>
    </message>
    <message>
        <source>Object snaps: clicked points go to ends, centres, intersections of the objects (F3; OSNAP chooses which)</source>
        <translation>Объектная привязка: указанные точки ложатся на концы, центры, пересечения объектов (F3; какие — задаёт OSNAP)</translation>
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
        <source>%1 is shown to look at only: drawing and picking go to the current layout, %2. Choose its tab to edit there.</source>
        <translation>Лист %1 показан только для просмотра: рисование и выбор идут на текущий лист %2. Чтобы редактировать, выберите его вкладку.</translation>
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
