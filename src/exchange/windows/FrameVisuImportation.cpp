/*
 * Shows a column import as a grid preview and turns clicks on its heads into field choices.
 * Visualiser hands the source to the model, then shapes the grid from the model's answers;
 * painting, hints and clicks later read that same model. A left click on a head can build the
 * field menu, whose chosen item goes to Choisir: the model applies it and the message label and
 * grid are refreshed. The common base holds the widgets, the hint registration and the menu, while
 * the planning preview adds day and hour heads that a double click toggles.
 */
#include "exchange/windows/FrameVisuImportation.h"

#include <QFontMetrics>
#include <algorithm>
#include <QLabel>
#include <QPainter>

#include "core/objects/Traduction.h"
#include "app/windows/ApplicationGraphique.h"
#include "exchange/columns/ChampsDomaine.h"
#include "exchange/columns/SourcesTexte.h"
#include "exchange/windows/HintFormate.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/controls/Hints.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/Skin.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {

namespace {
// Height of the strip kept under the grid for the two labels: resizeEvent takes it off the grid
// and places the labels in it.
constexpr int fviHauteurMessage = 24;
constexpr int fviMarge = 4;
const QColor fviFondListe(0xF0, 0xF0, 0xF0);
// Grey of the heads of a day without column or an hour without field, and of the line that opens
// each day.
const QColor fviQuatrieme(0x80, 0x80, 0x80);
// Blue of the line that parts morning from afternoon inside a day.
const QColor fviMiJournee(0x40, 0x40, 0xC0);
// The application's cursor that says a double click acts ("CurseurDoubleClic").
constexpr int fviCurseurDoubleClic = 1;
}  // namespace

// Works between save and restore, so the caller's font and pen come back unchanged. Without
// FondListe nothing is filled, and what was already painted stays behind the text.
void DessinerCelluleImport(QPainter& p, const QFont& police, const QRect& zone, const TAspectCelluleImport& a) {
  p.save();
  if (a.FondListe) p.fillRect(zone, fviFondListe);
  QFont f = police;
  f.setBold(a.Gras);
  f.setItalic(a.Italique);
  p.setFont(f);
  p.setPen(a.Rouge ? QColor(Qt::red) : QColor(Qt::black));
  p.drawText(zone.adjusted(fviMarge, 0, -fviMarge, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
             QString::fromStdString(a.Texte));
  p.restore();
}

// lignesFixes is the number of head rows: 1 for the plain preview, 2 for the planning one, which
// puts the days over the hours.
TFrameVisuImportationCommune::TFrameVisuImportationCommune(QWidget* parent, int lignesFixes) : TBVSkinFrame(parent) {
  AffListe = new TBVSkinListe(this);
  AffListe->setObjectName("AffListe");
  AffListe->SetFixedCols(0);
  AffListe->SetFixedRows(lignesFixes);
  AffListe->SetColCount(1);
  LabelChampsObligatoires = new QLabel(QString::fromStdString(TexteTraduit("FicImportChampsObligatoires")), this);
  LabelChampsObligatoires->setObjectName("LabelChampsObligatoires");
  LabelMessageErreur = new QLabel(this);
  LabelMessageErreur->setObjectName("LabelMessageErreur");
  LabelMessageErreur->setStyleSheet("color: red");
  PopupChoixColonne = new TBVPopupMenu(this);
  PopupChoixColonne->setObjectName("PopupChoixColonne");
  TriCurseur = ImageParNom("TriCurseur");
  // Both the function pointer and its result may be null; the grid is then left unregistered, and
  // the destructor makes the same test.
  if (THintManager* hints = GestionnaireHints != nullptr ? GestionnaireHints() : nullptr)
    hints->AssocierControle(AffListe->ListeInterne(), &ClasseHint<TBVHintArrondiBlancFormate>);
  // The cells explain themselves: a hint whenever the cell under the pointer has something to
  // say, however wide its column, and none over a cell that has nothing to say.
  AffListe->ListeInterne()->ShowHint = true;
  AffListe->ListeInterne()->HintCursor = 2;
  AffListe->SurAutoriserHint = [this](QWidget*, int, const std::string&) {
    return !AffListe->ListeInterne()->Hint.isEmpty();
  };
  // The field menu in the colours of the skin's set (the kit's set until the skin is given): no
  // gradient, a narrow bar.
  PopupChoixColonne->Degrade = false;
  PopupChoixColonne->BarWidth = 10;
  const auto couleursMenu = [this](const TJeuxCouleurs& jeu) {
    PopupChoixColonne->Color = PopupChoixColonne->BarColor = PopupChoixColonne->SelectedBorderColor = jeu.Moyen1;
    PopupChoixColonne->SelectedColor = PopupChoixColonne->SeparatorColor = jeu.Foncee;
  };
  couleursMenu(JeuCouleursPredefini(3));
  // The colouring lambda is copied into this callback because the local one is gone when the skin
  // arrives. Null skin data or an empty colour set leaves the predefined colours in place.
  OnPostInitSkinData = [couleursMenu](TBVbsSkinData* donnees) {
    if (donnees != nullptr && !donnees->SkinJeuxCouleurs().EstVide()) couleursMenu(donnees->SkinJeuxCouleurs());
  };
}

namespace {
// Answers null when the application is of another class, when its manager is null and when
// reaching it throws a std::exception, so callers have a single case to test.
THintManager* fviHintsApplication() {
  try {
    auto* application = dynamic_cast<TApplicationClientServeurGraphique*>(&ApplicationKit());
    return application != nullptr ? application->GestionnaireHints() : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}
}  // namespace

// Holds a function rather than a manager, so the lookup happens when a frame is built or
// destroyed, not at static initialisation. If it is replaced while a frame lives, that frame's
// destructor will address the new manager, not the one it registered with.
THintManager* (*TFrameVisuImportationCommune::GestionnaireHints)() = &fviHintsApplication;

// The inner list can still be reached here: Qt deletes child widgets in the base QWidget
// destructor, which runs after this body.
TFrameVisuImportationCommune::~TFrameVisuImportationCommune() {
  if (THintManager* hints = GestionnaireHints != nullptr ? GestionnaireHints() : nullptr)
    hints->DissocierControle(AffListe->ListeInterne());
}

// Rebuilds the whole menu from the model's tree. The callbacks and the items keep the addresses of
// the model and of its entries, so the menu must not be used once the model is gone or has rebuilt
// its entries; this is why both Visualiser methods clear it before they call the model.
void TFrameVisuImportationCommune::ConstruireMenu(const TModeleVisuImportation& modele,
                                                  const std::function<void(TChampImportExport*)>& choisir) {
  PopupChoixColonne->clear();
  // The items of the top level are drawn by the menu: a mandatory field without column in red
  // with its asterisk, a field that has a column in bold. Each item carries its entry.
  const auto entree = [](QAction* a) {
    // The data is the entry's address stored as an integer. An action without data, such as the
    // title of a submenu, converts to 0 and gives a null entry, which the callbacks below draw
    // with its own text, in black and not bold.
    return reinterpret_cast<const TElementMenuChamp*>(a->data().value<quintptr>());
  };
  const TModeleVisuImportation* m = &modele;
  PopupChoixColonne->OnCustomText = [m, entree](QAction* a) {
    const TElementMenuChamp* e = entree(a);
    return e != nullptr ? QString::fromStdString(m->TexteItem(*e)) : a->text();
  };
  PopupChoixColonne->OnCustomFontColorNonSelected = [m, entree](QAction* a) -> TColor {
    const TElementMenuChamp* e = entree(a);
    // TColor keeps red in its low byte, so 255 is pure red and 0 is black.
    return e != nullptr && m->ItemRouge(*e) ? 255 : 0;
  };
  PopupChoixColonne->OnCustomStyleColorNonSelected = [m, entree](QAction* a) -> std::uint8_t {
    const TElementMenuChamp* e = entree(a);
    return e != nullptr && m->ItemGras(*e) ? fsBold : 0;
  };
  // A named std::function so that it can call itself for submenus. It captures by reference
  // because it runs only during this call; the lambda connected to an action runs later and
  // therefore copies choisir and champ.
  const std::function<void(QMenu*, const TElementMenuChamp&)> remplir = [&](QMenu* menu, const TElementMenuChamp& niveau) {
    for (const TElementMenuChamp& e : niveau.Enfants) {
      // Three kinds of entry: a separator, a group (neither a field nor RetireChamp) that becomes
      // a submenu filled by recursion, and a choice that becomes an action.
      if (e.Separateur) {
        menu->addSeparator();
      } else if (e.Champ == nullptr && !e.RetireChamp) {
        remplir(menu->addMenu(QString::fromStdString(e.Libelle)), e);
      } else {
        // The callbacks above are set on the top-level popup only, so the items of submenus depend
        // on the text and font given here.
        QAction* action = menu->addAction(QString::fromStdString(modele.TexteItem(e)));
        QFont police = action->font();
        police.setBold(modele.ItemGras(e));
        action->setFont(police);
        action->setData(QVariant::fromValue(reinterpret_cast<quintptr>(&e)));
        // An item that runs its choice, not a title row of the menu.
        action->setProperty("AvecClic", true);
        // Null only for an entry marked RetireChamp, since other entries without field went to the
        // submenu branch.
        TChampImportExport* champ = e.Champ;
        QObject::connect(action, &QAction::triggered, this, [choisir, champ] { choisir(champ); });
      }
    }
  };
  remplir(PopupChoixColonne, modele.Menu());
}

void TFrameVisuImportationCommune::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  const int h = height(), l = width();
  // In a frame of 400 by 300 the grid gets 392 by 268 at (4, 4) and the labels start at y = 276.
  // The max keeps a frame smaller than its margins from asking for a negative size.
  AffListe->setGeometry(fviMarge, fviMarge, std::max(0, l - 2 * fviMarge), std::max(0, h - 2 * fviMarge - fviHauteurMessage));
  LabelChampsObligatoires->setGeometry(fviMarge, h - fviHauteurMessage, l / 2, fviHauteurMessage);
  LabelMessageErreur->setGeometry(l / 2, h - fviHauteurMessage, l / 2 - fviMarge, fviHauteurMessage);
}

TFrameVisuImportationEnColonnes::TFrameVisuImportationEnColonnes(QWidget* parent)
    : TFrameVisuImportationCommune(parent, 1) {
  AffListe->OnDrawCell = [this](QWidget*, int c, int r, TRect& rect, TListZoKDrawState) {
    QPainter* p = AffListe->Canevas();
    TSourceImportTxt* source = modele_.Source();
    // A paint can come before Visualiser, when there is no source, or for the single column kept
    // when the source has none; such cells stay blank.
    if (p == nullptr || source == nullptr || c < 0 || c >= source->NombreColonnes()) return;
    const std::string& colonne = source->Colonnes[static_cast<std::size_t>(c)];
    const QRect zone = VersQRect(rect);
    p->save();
    QFont police = AffListe->font();
    QString texte;
    if (r == 0) {
      police.setBold(true);
      texte = QString::fromStdString(modele_.TexteEntete(colonne));
    } else {
      DessinerCelluleImport(*p, police, zone, modele_.Cellule(colonne, r));
      // This branch leaves early and needs its own restore to balance the save above.
      p->restore();
      return;
    }
    p->setFont(police);
    p->drawText(zone.adjusted(fviMarge, 0, -fviMarge, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, texte);
    p->drawImage(zone.left() + zone.width() - DecalageTriCurseur, zone.top() + 4, TriCurseur);
    p->restore();
  };
  AffListe->OnMouseDown = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
    if (bouton != Qt::LeftButton) return;
    const TListCoord cellule = AffListe->ListeInterne()->PositionCellule(x, y);
    (void)CliquerCellule(cellule.X, cellule.Y);
  };
  // The list reports its columns from 1 and its data rows from 1: grid row r is line r.
  AffListe->SurAccederHint = [this](QWidget*, int colonne, int ligne, std::string&, int&) {
    TSourceImportTxt* source = modele_.Source();
    // colonne counts from 1 but Colonnes from 0, so column 3 reads Colonnes[2]; ligne goes to the
    // model unchanged.
    if (source == nullptr || colonne < 1 || colonne > source->NombreColonnes() || ligne < 1) return QString();
    return QString::fromStdString(modele_.TexteHint(source->Colonnes[static_cast<std::size_t>(colonne - 1)], ligne));
  };
}

TFrameVisuImportationEnColonnes::~TFrameVisuImportationEnColonnes() = default;

bool TFrameVisuImportationEnColonnes::CliquerCellule(int colonneGrille, int ligneGrille, bool ouvrir) {
  TSourceImportTxt* source = modele_.Source();
  if (source == nullptr || colonneGrille < 0 || colonneGrille >= source->NombreColonnes()) return false;
  // The model is told of the column before the row is tested, so a click on a data row also
  // reaches it, though only row 0 goes on to the menu. Testing the row first would lose that.
  if (!modele_.CliquerEntete(source->Colonnes[static_cast<std::size_t>(colonneGrille)]) || ligneGrille != 0) return false;
  ConstruireMenu(modele_, [this](TChampImportExport* champ) { Choisir(champ); });
  if (ouvrir) {
    const QRect tete = VersQRect(AffListe->RectangleDeCellule(colonneGrille, 0));
    // popup does not wait for a choice: the method returns true with the menu open, and the field
    // arrives later through the action's triggered signal.
    PopupChoixColonne->popup(AffListe->ListeInterne()->mapToGlobal(tete.topLeft()));
  }
  return true;
}

void TFrameVisuImportationEnColonnes::Visualiser(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                                                 TImportationEnColonnes* import) {
  // Hidden while columns, widths and rows change one after the other, so that no half-built grid
  // is shown.
  AffListe->hide();
  // The menu's items name the entries of the model's menu, built again here.
  PopupChoixColonne->clear();
  modele_.Visualiser(source, correspondance, import);
  LabelMessageErreur->setText(QString::fromStdString(modele_.MessageErreur()));
  const int colonnes = source != nullptr ? source->NombreColonnes() : 0;
  // The grid keeps one column even for a null or empty source; the bounds test in OnDrawCell
  // leaves it blank.
  AffListe->SetColCount(std::max(1, colonnes));
  // The widths, set once here: a later choice of field leaves them as they are.
  QFont gras = AffListe->font();
  gras.setBold(true);
  const QFontMetrics normale(AffListe->font()), grasse(gras);
  for (int c = 0; c < colonnes; ++c) {
    const std::string& colonne = source->Colonnes[static_cast<std::size_t>(c)];
    // The 50 extra pixels make room for the picture: a head text 80 wide gives a column of 130,
    // the text ends at 84 and the picture starts at 130 - 25 = 105. Data cells carry no picture
    // and get 15.
    int l = grasse.horizontalAdvance(QString::fromStdString(modele_.TexteEntete(colonne))) + 50;
    for (int r = 1; r <= modele_.NombreLignes(); ++r) {
      l = std::max(l, normale.horizontalAdvance(QString::fromStdString(modele_.Cellule(colonne, r).Texte)) + 15);
    }
    AffListe->SetLargeurColonneGrille(c, l);
  }
  AffListe->SetRowCount(1 + modele_.NombreLignes());
  AffListe->show();
  AffListe->update();
}

// A choice the model refuses changes nothing on screen. Otherwise only the message and the
// painting are refreshed.
void TFrameVisuImportationEnColonnes::Choisir(TChampImportExport* champ) {
  if (!modele_.Choisir(champ)) return;
  LabelMessageErreur->setText(QString::fromStdString(modele_.MessageErreur()));
  AffListe->update();
}


// --- Planning preview --------------------------------------------------------------------

TFrameVisuImportationPlanning::TFrameVisuImportationPlanning(QWidget* parent)
    : TFrameVisuImportationCommune(parent, 2) {
  AffListe->SetHauteurLigne(0, 25);
  AffListe->OnDrawCell = [this](QWidget*, int c, int r, TRect& rect, TListZoKDrawState) { Peindre(c, r, VersQRect(rect)); };
  AffListe->OnMouseDown = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
    if (bouton != Qt::LeftButton) return;
    const TListCoord cellule = AffListe->ListeInterne()->PositionCellule(x, y);
    // The double click callback receives no position, so the cell of the last left press is kept
    // for it. Other buttons leave it as it was.
    colonnePressee_ = cellule.X;
    lignePressee_ = cellule.Y;
    (void)CliquerCellule(cellule.X, cellule.Y);
  };
  AffListe->OnDblClick = [this](QWidget*) { DoubleClic(colonnePressee_, lignePressee_); };
  // Over the heads of an hour a double click toggles: the cursor says so.
  AffListe->OnMouseMove = [this](QWidget*, Qt::KeyboardModifiers, int x, int y) {
    const TListCoord cellule = AffListe->ListeInterne()->PositionCellule(x, y);
    // Both head rows count, but only over a column that has an hour; anywhere else the arrow is
    // put back.
    const bool tete = cellule.Y >= 0 && cellule.Y < 2 && modele_.Heure(cellule.X) != nullptr;
    AffListe->ListeInterne()->setCursor(tete ? CurseurNomme(fviCurseurDoubleClic) : QCursor(Qt::ArrowCursor));
  };
  // The list reports its columns from 1 and its data rows from 1 under the two head rows.
  AffListe->SurAccederHint = [this](QWidget*, int colonne, int ligne, std::string&, int&) {
    if (colonne < 1 || colonne > modele_.NombreColonnesGrille() || ligne < 1) return QString();
    // Affichees is indexed by grid column, so it must hold a name for each of them; an empty name
    // gives no hint.
    const std::string& nom = modele_.Affichees()[static_cast<std::size_t>(colonne - 1)];
    return nom.empty() ? QString() : QString::fromStdString(modele_.TexteHint(nom, ligne));
  };
}

bool TFrameVisuImportationPlanning::CliquerCellule(int colonneGrille, int ligneGrille, bool ouvrir) {
  // Both head rows are accepted. Unlike in the plain preview, a click on a data row stops here,
  // before the model hears of it.
  if (ligneGrille < 0 || ligneGrille > 1 || colonneGrille < 0 || colonneGrille >= modele_.NombreColonnesGrille()) return false;
  if (!modele_.CliquerEnteteGrille(colonneGrille)) return false;
  ConstruireMenu(modele_, [this](TChampImportExport* champ) { Choisir(champ); });
  if (ouvrir) {
    // The menu opens at the top head row even when the second one was clicked.
    const QRect tete = VersQRect(AffListe->RectangleDeCellule(colonneGrille, 0));
    PopupChoixColonne->popup(AffListe->ListeInterne()->mapToGlobal(tete.topLeft()));
  }
  return true;
}

TFrameVisuImportationPlanning::~TFrameVisuImportationPlanning() = default;

// Brings the grid back in line with the model. It runs after Visualiser, after a toggle and after
// an accepted choice, since the number and the kinds of columns are read from the model afresh
// each time. Widths depend on the kind alone, not on the texts.
void TFrameVisuImportationPlanning::Colonnes() {
  AffListe->hide();
  const int n = modele_.NombreColonnesGrille();
  AffListe->SetColCount(std::max(1, n));
  for (int c = 0; c < n; ++c) {
    using G = TModeleVisuImportationPlanning::TGenreColonne;
    const G g = modele_.Genre(c);
    AffListe->SetLargeurColonneGrille(c, g == G::Tete    ? TModeleVisuImportationPlanning::LargeurTete
                                         : g == G::Heure ? TModeleVisuImportationPlanning::LargeurHeure
                                                         : TModeleVisuImportationPlanning::LargeurQueue);
  }
  // Two head rows come before the data: 10 lines make 12 rows.
  AffListe->SetRowCount(2 + modele_.NombreLignes());
  LabelMessageErreur->setText(QString::fromStdString(modele_.MessageErreur()));
  AffListe->show();
  AffListe->update();
}

void TFrameVisuImportationPlanning::Visualiser(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                                               TImportationEnColonnes* import) {
  // Cleared before the model is given the new source, because the old items point at entries of
  // the model's menu.
  PopupChoixColonne->clear();
  modele_.Visualiser(source, correspondance, import);
  Colonnes();
}

void TFrameVisuImportationPlanning::DoubleClic(int colonneGrille, int ligneGrille) {
  // A column without hour ignores the double click. Past this test a data row acts like the hour
  // head: only row 0 toggles the whole day.
  if (modele_.Heure(colonneGrille) == nullptr) return;
  if (ligneGrille == 0) {
    modele_.BasculerJour(colonneGrille);
  } else {
    modele_.BasculerHeure(colonneGrille);
  }
  Colonnes();
}

void TFrameVisuImportationPlanning::Choisir(TChampImportExport* champ) {
  // After an accepted choice the columns are laid out again, where the plain preview only
  // repaints.
  if (!modele_.Choisir(champ)) return;
  Colonnes();
}

// Paints one cell: rows 0 and 1 are heads, the rest data. Each cell is drawn alone, so whatever
// spans several columns, such as a day's name, is worked out again in each of them.
void TFrameVisuImportationPlanning::Peindre(int c, int r, const QRect& zone) {
  QPainter* p = AffListe->Canevas();
  if (p == nullptr || c < 0 || c >= modele_.NombreColonnesGrille()) return;
  using G = TModeleVisuImportationPlanning::TGenreColonne;
  const G genre = modele_.Genre(c);
  TChampGrilleZOK* heure = modele_.Heure(c);
  p->save();
  QFont gras = AffListe->font();
  gras.setBold(true);
  // Both start at c and keep that value for a column without hour, because the && then skips
  // BornesJourGrille.
  int premiere = c, derniere = c;
  const bool avecJour = heure != nullptr && modele_.BornesJourGrille(c, premiere, derniere);
  if (r < 2) {
    p->setFont(gras);
    if (genre != G::Heure) {
      // The head of a file column sits on the row of the hours' labels, clear of the line
      // the list draws between its two head rows.
      if (r == 1) {
        const std::string& nom = modele_.Affichees()[static_cast<std::size_t>(c)];
        p->drawText(zone.adjusted(fviMarge, 0, -fviMarge, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                    QString::fromStdString(modele_.TexteEntete(nom)));
        // The columns whose field is chosen from the menu show the picture that says so.
        if (genre == G::Tete) {
          p->drawImage(zone.left() + zone.width() - DecalageTriCurseur, zone.top() + (zone.height() - TriCurseur.height()) / 2,
                       TriCurseur);
        }
      }
    } else if (r == 0) {
      // The day's name centred over its hours, each hour drawing its part.
      int gauche = zone.left(), largeur = 0;
      // Rebuilds the rectangle of the whole day from one of its cells. With hours in columns 3 to
      // 5, each 40 wide, the cell of column 5 at left 200 steps back 80: gauche is 120 and largeur
      // 120, the same rectangle its neighbours find.
      for (int k = premiere; k <= derniere; ++k) {
        const int lk = AffListe->LargeurColonneGrille(k);
        if (k < c) gauche -= lk;
        largeur += lk;
      }
      QFont f = gras;
      const bool vide = modele_.JourSansColonne(c);
      f.setItalic(vide);
      p->setFont(f);
      p->setPen(vide ? fviQuatrieme : QColor(Qt::black));
      // Without the clip each hour would paint the full name over its neighbours; with it the
      // cells together show the name once. The final restore lifts the clip.
      p->setClipRect(zone);
      p->drawText(QRect(gauche, zone.top(), largeur, zone.height()), Qt::AlignCenter | Qt::TextSingleLine,
                  QString::fromStdString(modele_.NomJour(c, largeur)));
      if (c == premiere) p->fillRect(QRect(zone.left(), zone.top(), 1, zone.height()), fviQuatrieme);
    } else {
      QFont f = gras;
      const bool sans = modele_.HeureSansChamp(c);
      f.setItalic(sans);
      p->setFont(f);
      p->setPen(sans ? fviQuatrieme : QColor(Qt::black));
      // Relies on the model giving a non-null Heure for each column whose Genre is Heure.
      p->drawText(zone, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(heure->LibelleCourt));
      if (c == premiere) p->fillRect(QRect(zone.left(), zone.top(), 1, zone.height()), fviQuatrieme);
    }
    p->restore();
    return;
  }
  DessinerCelluleImport(*p, AffListe->font(), zone, modele_.CelluleGrille(c, r - 1));
  if (heure != nullptr) {
    if (avecJour && c == premiere) p->fillRect(QRect(zone.left(), zone.top(), 1, zone.height()), fviQuatrieme);
    // The midday line is left out at the edge of a day, where a day boundary already stands.
    if (heure->PremiereHeureApresMidi() && c != premiere) p->fillRect(QRect(zone.left(), zone.top(), 1, zone.height()), fviMiJournee);
    // QRect's right is left + width - 1, so the line stays inside the cell: left 100 and width 40
    // put it at 139.
    if (heure->DerniereHeureMatin() && c != derniere) p->fillRect(QRect(zone.right(), zone.top(), 1, zone.height()), fviMiJournee);
  }
  p->restore();
}

}  // namespace brevanor
