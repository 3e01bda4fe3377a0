// The resolution panel's three lists: the failure's courses, the class's pedagogical weights
// with the base's weight limits, and the class's subject constraints; where the course list
// goes, and its floating window.
#include <QPainter>
#include <QScrollArea>
#include <algorithm>

#include "ui/kit/Skin.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/engine/FenetresMoteur.h"
#include "ui/engine/FormCoherenceVariable.h"

namespace brevanor {

namespace {

// The limit rows under the weight list are 26 apart and their controls 20 high, which leaves 6
// between two rows; lrfEcart is the gap between neighbouring controls.
constexpr int lrfMarge = 6, lrfLigne = 26, lrfHauteurControle = 20, lrfEcart = 4;
constexpr int lrfHauteurBouton = 25, lrfLargeurBouton = 170, lrfPlaceListeCours = 400, lrfLargeurFlottante = 400;
// The subject-constraint columns: name, width, long title key, kind of constraint (subjects: none).
struct TColonneContrainteLrf {
  const char* Nom;
  int Largeur;
  const char* Titre;
  std::uint8_t Genre;
};
// The position in this table is the column number that the painting and click code compare
// against: 0 and 1 are subjects, 2 to 4 crosses, 5 and 6 maxima. Inserting or moving an entry
// means changing those tests too. The subjects' Genre of 0 is also the kind of column 2, so code
// has to test the column before it uses Genre.
constexpr TColonneContrainteLrf lrfColonnesContraintes[] = {
    {"1", 60, "ColonneMatiere1", 0}, {"2", 60, "ColonneMatiere2", 0},  {"3", 25, "ColonneIncDJLong", 0},
    {"4", 25, "ColonneIncJLong", 1}, {"5", 25, "ColonneInc2JLong", 2}, {"7", 30, "ColonneMaxDJLong", 4},
    {"8", 30, "ColonneMaxJLong", 5}};

QString lrfTexte(const std::string& t) {
  return QString::fromStdString(t);
}

// The 100 by 100 rectangle is provisional, since DisposerListes sets the real one. The existing
// columns are removed so that the first one added by CreerListes gets index 0, on which the
// painters rely.
TBVSkinListe* lrfListe(QWidget* parent, const char* nom) {
  auto* l = CreerControleNomme<TBVSkinListe>(parent, nom, {0, 0, 100, 100});
  l->SupprimerColonnes();
  return l;
}

// Text drawn over a group of cells, each painting its own part of it.
void lrfTexteSurGroupe(QPainter& p, const TRect& cellule, const TRect& groupe, const QString& texte) {
  // Each cell of the group draws the whole text centred on the group, and the clip lets only its
  // own slice through, so the slices join into one text. IntersectClip keeps the clip the painter
  // already had, and save and restore stop this one from reaching the next cell.
  p.save();
  p.setClipRect(VersQRect(cellule), Qt::IntersectClip);
  DessinerTexteCelluleSansFond(p, groupe, 2, 2, texte, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
  p.restore();
}

}  // namespace

// Builds the three boxes once, with header rows only. The data rows come later, when DockerPoids
// and DockerContraintesMatieres set the row counts from the model. The callbacks read ModeleLignes
// at the moment they run, so a change in the model needs only a new row count and a repaint.
// DisposerListes comes last because it places controls of all three boxes.
void TFormCoherenceVariable::CreerListes(TModeleListesResolution& l) {
  TModeleCoherenceVariable& m = *ModeleVariable;

  // The course list.
  SkinGroupBoxCours = CreerBoite("SkinGroupBoxCours", l.Libelles["ListeCours"], 420, 300);
  SkinListeCours = lrfListe(SkinGroupBoxCours, "SkinListeCours");
  SkinListeCours->SetZoKOptions(AvecMultiSelec);
  SkinListeCours->SetFixedRows(1);
  SkinListeCours->SetRowCount(1);
  const std::pair<const char*, const char*> colonnes[] = {
      {"ColDureeCours", "ColonneDuree"}, {"ColFrequenceCours", "ColonneFreq"}, {"ColMatiereCours", "ColonneMatiere"},
      {"ColProfCours", "ColonneProf"},   {"ColClasseCours", "ColonneClasse"},  {"ColSalleCours", "ColonneSalle"}};
  // Each key serves twice: "ColonneDuree" is the short text drawn in the header, and
  // "ColonneDureeLong" the column's title. The first two columns, duration and frequency, are 40
  // wide and the other four 70. The order of the array has to match TColonneCours, because column
  // numbers are cast to it.
  for (int c = 0; c < 6; ++c) {
    const std::string en = colonnes[c].second;
    SkinListeCours->AjouterColonne(
        colonnes[c].first, c < 2 ? 40 : 70, l.Libelles[en + "Long"], {},
        [this](TZoKCustomList* liste, int col, int r, TListZoKDrawState etat, TRect& rect) {
          PeindreCours(liste, col, r, etat, rect);
        },
        {},
        [this, t = lrfTexte(l.Libelles[en])](TZoKCustomList* liste, int, int, TListZoKDrawState, TRect& rect) {
          // The header text was copied into the lambda when the column was created, so a later
          // change to Libelles does not reach it.
          if (QPainter* p = liste->Canevas())
            DessinerTexteCellule(*p, rect, 2, 2, t, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
        });
  }
  SkinListeCours->OnMouseDown = [this](QWidget*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    if (b != Qt::LeftButton) return;
    // The click arrives in pixels and is turned into a cell here. Clicks on the header or outside
    // the rows need no test at this point, because CliquerCellule refuses them.
    const TListCoord c = SkinListeCours->CelluleAuPoint(x, y, SkinListeCours->CalculerInfosDessin());
    CliquerCellule(SkinListeCours, c.X, c.Y);
  };
  SkinListeCours->SurSelection = [this](QWidget*) { SkinListeCoursSurSelection(); };
  SkinListeCours->SurAccederHint = [this](QWidget*, int c, int r, std::string& nom, int&) {
    // Hint columns count from 1 while paint columns count from 0, hence c - 1. The row loses 1 for
    // the header, as in PeindreCours.
    nom = SkinListeCours->GetNomColonneAffichee(c);
    return lrfTexte(ModeleLignes->Cellule(r - 1, static_cast<TModeleListesResolution::TColonneCours>(c - 1)).Affiche);
  };
  SkinButtonSupprimerCours = CreerControleNomme<TBVbsSkinButton>(SkinGroupBoxCours, "SkinButtonSupprimerCours",
                                                                 {0, 0, lrfLargeurBouton, lrfHauteurBouton});
  SkinButtonSupprimerCours->SetCaption(lrfTexte(l.Libelles["SupprimerSelection"]));
  SkinButtonSupprimerCours->SetEnabled(false);
  SkinButtonSupprimerCours->OnClick = [this](QWidget*) { SkinButtonSupprimerCoursClick(); };
  SkinButtonListeCours =
      CreerControleNomme<TBVbsSkinButton>(this, "SkinButtonListeCours", {0, 0, 200, lrfHauteurBouton});
  SkinButtonListeCours->SetCaption(lrfTexte(l.Libelles["BoutonListeCours"]));
  SkinButtonListeCours->OnClick = [this](QWidget*) { SkinButtonListeCoursClick(); };
  SkinButtonListeCours->hide();

  // The weights and their limits.
  SkinGroupBoxPoidsPeda = CreerBoite("SkinGroupBoxPoidsPeda", l.Libelles["PoidsPedagogiques"], 190, 300);
  SkinListePoids = lrfListe(SkinGroupBoxPoidsPeda, "SkinListePoids");
  SkinListePoids->SetFixedRows(1);
  SkinListePoids->SetRowCount(1);
  const std::tuple<const char*, int, const char*, const char*> poids[] = {
      {"ColMatierePoids", 70, "ColonneMatiereLong", "ColonneMatiere"},
      {"ColPoidsPoids", 40, "ColonnePoidsLong", "ColonnePoids"},
      {"ColCoursPoids", 40, "ColonneNbCoursLong", "ColonneNbCours"}};
  for (const auto& [nom, largeur, titre, entete] : poids)
    SkinListePoids->AjouterColonne(
        nom, largeur, l.Libelles[titre], {},
        [this](TZoKCustomList* liste, int col, int r, TListZoKDrawState, TRect& rect) {
          if (QPainter* p = liste->Canevas())
            DessinerTexteCellule(*p, rect, 2, 2, TextePoids(col, r - 1),
                                 DT_SINGLELINE | DT_NOPREFIX | (col > 0 ? DT_CENTER : 0));
        },
        {},
        [t = lrfTexte(l.Libelles[entete])](TZoKCustomList* liste, int, int, TListZoKDrawState, TRect& rect) {
          if (QPainter* p = liste->Canevas())
            DessinerTexteCellule(*p, rect, 2, 2, t, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
        });
  SkinListePoids->OnMouseDown = [this](QWidget*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    if (b != Qt::LeftButton) return;
    const TListCoord c = SkinListePoids->CelluleAuPoint(x, y, SkinListePoids->CalculerInfosDessin());
    CliquerCellule(SkinListePoids, c.X, c.Y);
  };
  SkinListePoids->SurSelection = [this](QWidget*) { SkinListeCoursSurSelection(); };
  SkinListePoids->SurAccederHint = [this](QWidget*, int c, int r, std::string& nom, int&) {
    // TextePoids supplies both the cell and its hint, so the two cannot differ. Only the column
    // base changes: c - 1 here, col as it stands in the painter.
    nom = SkinListePoids->GetNomColonneAffichee(c);
    return TextePoids(c - 1, r - 1);
  };
  const char* limites[] = {"Journee", "Matin", "Soir"};
  const char* combos[] = {"SkinComboBoxPPjour", "SkinComboBoxPPmatin", "SkinComboBoxPPsoir"};
  // These are addresses of the member pointers, so the loop can create each combo and store it in
  // its own member. The three arrays run in parallel, in the order day, morning, afternoon that
  // DisposerListes and DockerPoids repeat.
  TBVbsSkinComboBox** cibles[] = {&SkinComboBoxPPjour, &SkinComboBoxPPmatin, &SkinComboBoxPPsoir};
  for (int i = 0; i < 3; ++i) {
    TBVLabel* e = CreerLibelleFiche(SkinGroupBoxPoidsPeda, "", {0, 0, 80, lrfHauteurControle});
    e->SetCaption(lrfTexte(m.Libelles[limites[i]]));
    LibellesLimites[static_cast<std::size_t>(i)] = e;
    *cibles[i] = CreerCombo(SkinGroupBoxPoidsPeda, combos[i], {0, 0, 60, lrfHauteurControle}, false);
    // Qt emits activated only when the user picks an entry, not on setCurrentIndex. DockerPoids
    // can therefore refill the combos without running SkinComboBoxPPChange and marking the form as
    // modified.
    QObject::connect(*cibles[i], &QComboBox::activated, this, [this](int) { SkinComboBoxPPChange(); });
  }

  // The subject constraints, under two header rows.
  SkinGroupBoxContraintesMat = CreerBoite("SkinGroupBoxContraintesMat", l.Libelles["ContraintesMatieres"], 290, 300);
  SkinListeContraintesMat = lrfListe(SkinGroupBoxContraintesMat, "SkinListeContraintesMat");
  // Both rows are headers: row 0 carries the group titles and row 1 the titles of the single
  // columns. Data starts at row 2, which is why PeindreContrainte subtracts 2.
  SkinListeContraintesMat->SetRowCount(2);
  SkinListeContraintesMat->SetFixedRows(2);
  for (const TColonneContrainteLrf& c : lrfColonnesContraintes)
    SkinListeContraintesMat->AjouterColonne(
        c.Nom, c.Largeur, l.Libelles[c.Titre], {},
        [this](TZoKCustomList* liste, int col, int r, TListZoKDrawState, TRect& rect) {
          PeindreContrainte(liste, col, r, rect);
        },
        {},
        [this](TZoKCustomList* liste, int col, int r, TListZoKDrawState, TRect& rect) {
          PeindreEnTeteContraintes(liste, col, r, rect);
        });
  SkinListeContraintesMat->OnMouseDown = [this](QWidget*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    if (b != Qt::LeftButton) return;
    const TListCoord c = SkinListeContraintesMat->CelluleAuPoint(x, y, SkinListeContraintesMat->CalculerInfosDessin());
    CliquerCellule(SkinListeContraintesMat, c.X, c.Y);
  };
  SkinListeContraintesMat->SurAccederHint = [this](QWidget*, int c, int r, std::string& nom, int&) {
    nom = SkinListeContraintesMat->GetNomColonneAffichee(c);
    return c <= 2 ? lrfTexte(ModeleLignes->BulleMatiere(r - 1, c - 1)) : QString();
  };

  for (QWidget* b : {static_cast<QWidget*>(SkinGroupBoxCours), static_cast<QWidget*>(SkinGroupBoxPoidsPeda),
                     static_cast<QWidget*>(SkinGroupBoxContraintesMat)})
    b->installEventFilter(this);
  DisposerListes();
}

// Lays out the inside of the boxes from their current size, so it can be called again after each
// change of size. While the course list floats, its part is skipped: the list and the delete
// button then sit in the other window, and coordinates of the box would misplace them there.
void TFormCoherenceVariable::DisposerListes() {
  // The course list: the list over the delete button, at the right.
  if (!Etat->ListeFlottante) {
    const QRect r = SkinGroupBoxCours->contentsRect().adjusted(lrfMarge, lrfMarge, -lrfMarge, -lrfMarge);
    // QRect::right() and bottom() give the last pixel inside, so 1 is added to reach the edge.
    // With a left of 6 and a width of 400, right() is 405 and the button goes to 406 - 170 = 236,
    // ending exactly on the edge.
    SkinButtonSupprimerCours->move(r.right() + 1 - lrfLargeurBouton, r.bottom() + 1 - lrfHauteurBouton);
    // The list takes what the button and the gap leave: an inner height of 300 gives 300 - 25 - 4
    // = 271. In a box too low for both, the height stops at 0 instead of going negative.
    SkinListeCours->setGeometry(r.left(), r.top(), r.width(), std::max(r.height() - lrfHauteurBouton - lrfEcart, 0));
  }
  // The weights: the list over the three limits.
  {
    const QRect r = SkinGroupBoxPoidsPeda->contentsRect().adjusted(lrfMarge, lrfMarge, -lrfMarge, -lrfMarge);
    // Reserves three rows of 26 and a gap of 4 below the list. With an inner top of 6 and a height
    // of 288, basListe is 294 - 78 - 4 = 212, so the list is 206 high and the limits start at 216,
    // 242 and 268.
    const int basListe = r.bottom() + 1 - 3 * lrfLigne - lrfEcart;
    SkinListePoids->setGeometry(r.left(), r.top(), r.width(), std::max(basListe - r.top(), 0));
    TBVbsSkinComboBox* combos[] = {SkinComboBoxPPjour, SkinComboBoxPPmatin, SkinComboBoxPPsoir};
    for (std::size_t i = 0; i < 3; ++i) {
      const int y = basListe + lrfEcart + static_cast<int>(i) * lrfLigne;
      LibellesLimites[i]->move(r.left(), y);
      // The 80 is the width given to the limit labels in CreerListes; changing one means changing
      // the other, or the combos overlap the labels.
      combos[i]->move(r.left() + 80 + lrfEcart, y);
    }
  }
  {
    const QRect r = SkinGroupBoxContraintesMat->contentsRect().adjusted(lrfMarge, lrfMarge, -lrfMarge, -lrfMarge);
    SkinListeContraintesMat->setGeometry(r);
  }
}

// --- Cells -----------------------------------------------------------------------------------------

void TFormCoherenceVariable::PeindreCours(TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState etat,
                                          TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  // Row 0 is the header, so list row 1 shows the model's course 0. The text, alignment, underline
  // and editable state all come from the model, and this method only draws them.
  const TCelluleCoursResolution c =
      ModeleLignes->Cellule(ligne - 1, static_cast<TModeleListesResolution::TColonneCours>(colonne));
  p->save();
  // A cell that can't be edited is covered with the list's own background colour. A selected cell
  // is left out, because the fill would hide its selection.
  if (!c.Editable && !(etat & gdSelected)) {
    const QColor fond = VersQColor(TBVSkinListe::CouleurFondSkinListe(liste));
    p->setBrush(fond);
    p->fillRect(VersQRect(rect), fond);
  }
  QFont police = p->font();
  // The flag is set in both directions, so an underline left in the painter's font does not leak
  // into a cell without one. The restore below puts the former font back.
  police.setUnderline(c.Souligne);
  p->setFont(police);
  DessinerTexteCellule(*p, rect, 2, 2, lrfTexte(c.Affiche), DT_SINGLELINE | DT_NOPREFIX | (c.Centre ? DT_CENTER : 0));
  p->restore();
}

// Takes a zero-based data row. The header row arrives as -1 and gives an empty text, as does a row
// past the end, for instance when the list still has more rows than the model. Column 0 is the
// name, 1 the weight, and any other value the number of courses.
QString TFormCoherenceVariable::TextePoids(int colonne, int ligne) const {
  const std::vector<TPoidsMatiereResolution>& l = ModeleLignes->Poids();
  if (ligne < 0 || ligne >= static_cast<int>(l.size())) return {};
  const TPoidsMatiereResolution& p = l[static_cast<std::size_t>(ligne)];
  switch (colonne) {
    case 0: return lrfTexte(p.Nom);
    case 1: return QString::number(p.Poids);
    default: return QString::number(p.NombreCours);
  }
}

// For each header cell, works out the rectangle of the whole group it belongs to, then has
// lrfTexteSurGroupe draw the group's text clipped to the cell. The result looks like merged cells
// although the list has none. Columns beyond 6 are refused because the key table has seven
// entries.
void TFormCoherenceVariable::PeindreEnTeteContraintes(TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr || colonne < 0 || colonne > 6) return;
  TModeleListesResolution& l = *ModeleLignes;
  // The cells a header text spans: the subjects over both rows, the kinds' groups on row 0.
  const auto largeur = [liste](int c) { return liste->LargeurColonne(c) + liste->ListLineWidth(); };
  TRect groupe = rect;
  QString texte;
  if (colonne < 2) {
    texte = lrfTexte(l.Libelles[colonne == 0 ? "ColonneMatiere1" : "ColonneMatiere2"]);
    // A subject title spans both header rows, so the upper cell extends its rectangle down and the
    // lower one up. The height of row 0 serves for both directions, which relies on the two rows
    // being equally high.
    const int h = liste->HauteurLigne(0) + liste->ListLineWidth();
    if (ligne == 0)
      groupe.Bottom += h;
    else
      groupe.Top -= h;
  } else if (ligne == 0) {
    // Columns 2 to 4 form one group and 5 to 6 the other. With columns 25 wide and a line of 1,
    // the cell of column 3 grows by 26 on each side, to 77. Columns 2 and 4 arrive at the same
    // rectangle from their own positions, so the text is centred alike in all three.
    const int premier = colonne <= 4 ? 2 : 5, dernier = colonne <= 4 ? 4 : 6;
    for (int c = premier; c < colonne; ++c) groupe.Left -= largeur(c);
    for (int c = colonne + 1; c <= dernier; ++c) groupe.Right += largeur(c);
    texte = lrfTexte(l.Libelles[colonne <= 4 ? "ColonneIncompatibilite" : "ColonneMaxH"]);
  } else {
    // Indexed by column number. The two empty entries only keep the positions right, since columns
    // 0 and 1 were handled above. The half-day and day keys occur twice because both groups have
    // those columns.
    const char* cles[] = {
        "", "", "ColonneDemiJournee", "ColonneJournee", "ColonneDeuxJours", "ColonneDemiJournee", "ColonneJournee"};
    texte = lrfTexte(l.Libelles[cles[colonne]]);
  }
  lrfTexteSurGroupe(*p, rect, groupe, texte);
}

void TFormCoherenceVariable::PeindreContrainte(TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr || colonne < 0 || colonne > 6) return;
  TModeleListesResolution& l = *ModeleLignes;
  // Data row 2 of the list is pair 0 of the model.
  const int paire = ligne - 2;
  const std::uint8_t genre = lrfColonnesContraintes[colonne].Genre;
  if (colonne < 2) {
    DessinerTexteCellule(*p, rect, 2, 2, lrfTexte(l.NomMatiereCellule(paire, colonne)), DT_SINGLELINE | DT_NOPREFIX);
  } else if (colonne <= 4) {
    // The cell is filled with the painter's current brush before the cross is tested, so a cross
    // that was switched off does not stay visible.
    p->fillRect(VersQRect(rect), p->brush());
    // The image is centred in the cell: between 100 and 125, an image 11 wide starts at (225 - 11)
    // / 2 = 107 and leaves 7 on both sides.
    if (l.Croix(paire, genre))
      p->drawImage((rect.Left + rect.Right - ImageCroix.width()) / 2,
                   (rect.Top + rect.Bottom - ImageCroix.height()) / 2, ImageCroix);
  } else {
    DessinerTexteCellule(*p, rect, 2, 2, lrfTexte(l.TexteMaximum(paire, genre)),
                         DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

// --- Clicks ------------------------------------------------------------------------------------------

void TFormCoherenceVariable::CliquerCellule(TBVSkinListe* liste, int colonne, int ligne) {
  // Handles clicks for all three lists. The guard drops header rows and points outside the cells,
  // so donnee below is a valid row of the list. Each branch follows the same path: offer the
  // choices, leave if nothing changes, write to the model, repaint, then call Modifie.
  if (liste == nullptr || ligne < liste->FixedRows() || ligne >= liste->RowCount() || colonne < 0) return;
  if (!ModeleLignes->EditionPermise()) return;
  TModeleListesResolution& l = *ModeleLignes;
  const TRect cellule = liste->RectangleDeCellule(colonne, ligne);
  // The cell is converted to screen coordinates, because Choisir gets it as the anchor of the
  // choice. The mapping starts from the inner list, to which the cell rectangles refer.
  const QPoint coin = liste->ListeInterne()->mapToGlobal(QPoint(cellule.Left, cellule.Top));
  const TRect ancre{coin.x(), coin.y(), coin.x() + cellule.Largeur(), coin.y() + cellule.Hauteur()};
  // Removes the list's own number of header rows, 1 or 2, so that the same line gives a model
  // index for each list.
  const int donnee = ligne - liste->FixedRows();
  if (liste == SkinListeCours) {
    if (colonne == TModeleListesResolution::ColDuree) {
      std::int32_t index = -1;
      std::uint32_t premiere = 0;
      const std::vector<std::string> durees = l.DureesProposees(donnee, index, premiere);
      if (durees.empty()) return;
      const int choix = Choisir(lrfTexte(l.Libelles["ColonneDuree"]), durees, index, ancre);
      // A negative result means that nothing was chosen, and the current index means no change.
      // Both leave before the model is written, so opening the choice and closing it again does
      // not mark the form as modified.
      if (choix < 0 || choix == index) return;
      // The choice is a position in the proposed list, whose first entry stands for the duration
      // premiere. With premiere at 2, position 3 gives a duration of 5.
      l.ChoisirDuree(donnee, premiere + static_cast<std::uint32_t>(choix));
    } else if (colonne == TModeleListesResolution::ColFrequence) {
      if (!l.Cellule(donnee, TModeleListesResolution::ColFrequence).Editable) return;
      std::int32_t index = -1;
      const std::vector<std::string> frequences = l.FrequencesProposees(donnee, index);
      const int choix = Choisir(lrfTexte(l.Libelles["ColonneFreqLong"]), frequences, index, ancre);
      // The model can refuse the frequency; a false result also leaves without a repaint or a call
      // to Modifie.
      if (choix < 0 || choix == index || !l.ChoisirFrequenceProposee(donnee, choix)) return;
    } else {
      return;
    }
    AfficherCours();
    SkinListeCours->Invalidate();
    Modifie();
  } else if (liste == SkinListePoids) {
    // Only the weight column can be edited. The row is checked against the model as well, because
    // the list may have more rows than there are weights.
    if (colonne != 1 || donnee >= static_cast<int>(l.Poids().size())) return;
    // The weight itself is used as the position in PoidsProposes, and the chosen position is
    // stored as the weight. The entries therefore have to stay in order from weight 0, without
    // gaps.
    const int courant = static_cast<int>(l.Poids()[static_cast<std::size_t>(donnee)].Poids);
    const int choix =
        Choisir(lrfTexte(l.Libelles["PoidsPedagogique"]), TModeleListesResolution::PoidsProposes(), courant, ancre);
    if (choix < 0 || choix == courant) return;
    l.ChoisirPoids(donnee, static_cast<std::uint32_t>(choix));
    SkinListePoids->Invalidate();
    Modifie();
  } else if (liste == SkinListeContraintesMat) {
    if (colonne < 2 || colonne > 6) return;
    const std::uint8_t genre = lrfColonnesContraintes[colonne].Genre;
    if (colonne <= 4) {
      // A cross has just two states, so the click flips it at once, with no choice to offer and no
      // way to leave without a change.
      l.BasculerIncompatibilite(donnee, genre);
    } else {
      // As with the weights, the maximum and its position in MaximaProposes are the same number.
      const int courant = static_cast<int>(l.MaximumCourant(donnee, genre));
      const int choix = Choisir(lrfTexte(l.Libelles["MaximumHoraire"]), l.MaximaProposes(), courant, ancre);
      if (choix < 0 || choix == courant) return;
      l.ChoisirMaximum(donnee, genre, static_cast<std::uint32_t>(choix));
    }
    SkinListeContraintesMat->Invalidate();
    Modifie();
  }
}

// Converts the selection to model indexes. The list counts its selected rows from 1, and each row
// number includes the header, so selected rows 1 and 3 become courses 0 and 2.
std::vector<std::int32_t> TFormCoherenceVariable::LignesSelectionnees() const {
  std::vector<std::int32_t> lignes;
  for (int i = 1; i <= SkinListeCours->NombreLignesSelectionnees(); ++i)
    lignes.push_back(static_cast<std::int32_t>(SkinListeCours->LigneSelectionnee(i)) - 1);
  return lignes;
}

// Also called when the selection of the weight list changes and when the floating window closes.
// It reads the course list's selection in each case, and keeps the delete button off as long as
// the list floats.
void TFormCoherenceVariable::SkinListeCoursSurSelection() {
  SkinButtonSupprimerCours->SetEnabled(!Etat->ListeFlottante &&
                                       ModeleLignes->SuppressionPossible(LignesSelectionnees()));
}

// The order matters. The selected rows are read before ViderSelection empties them, and the list
// is cut down to its header before the model removes the courses, so no row can ask for a course
// that is gone. The row count is then taken from what the model still holds.
void TFormCoherenceVariable::SkinButtonSupprimerCoursClick() {
  const std::vector<std::int32_t> lignes = LignesSelectionnees();
  SkinListeCours->ViderSelection();
  SkinListeCours->SetRowCount(1);
  ModeleLignes->SupprimerCoursSelectionnes(lignes);
  SkinListeCours->SetRowCount(static_cast<int>(ModeleLignes->Cours().size()) + 1);
  SkinButtonSupprimerCours->SetEnabled(false);
  SkinListeCours->Invalidate();
  Modifie();
}

// The three limits are passed together, whichever combo changed. Qt returns -1 for a combo without
// a current entry, and this is raised to 0, the first entry.
void TFormCoherenceVariable::SkinComboBoxPPChange() {
  ModeleLignes->ChangerLimites(std::max(SkinComboBoxPPjour->currentIndex(), 0),
                               std::max(SkinComboBoxPPmatin->currentIndex(), 0),
                               std::max(SkinComboBoxPPsoir->currentIndex(), 0));
  Modifie();
}

// --- Docking ---------------------------------------------------------------------------------------

QWidget* TFormCoherenceVariable::DockerPoids(QScrollArea* boite, QWidget* dernier) {
  // Fills the weight box from the model each time it is docked: one row per weight plus the
  // header, and new entries in the combos.
  TModeleListesResolution& l = *ModeleLignes;
  SkinListePoids->SetRowCount(static_cast<int>(l.Poids().size()) + 1);
  TBVbsSkinComboBox* combos[] = {SkinComboBoxPPjour, SkinComboBoxPPmatin, SkinComboBoxPPsoir};
  // Morning and afternoon share the half-day list, while each keeps its own index.
  const std::vector<std::string>* listes[] = {&l.ListeLimitesJour, &l.ListeLimitesDemiJournee,
                                              &l.ListeLimitesDemiJournee};
  const std::int32_t index[] = {l.IndexLimiteJour, l.IndexLimiteMatin, l.IndexLimiteApresMidi};
  for (int i = 0; i < 3; ++i) {
    // Emptied first, because the box can be docked again and the entries would otherwise pile up.
    combos[i]->Vider();
    for (const std::string& t : *listes[i]) combos[i]->addItem(lrfTexte(t));
    combos[i]->setCurrentIndex(index[i]);
  }
  return DockerBoite(SkinGroupBoxPoidsPeda, boite, dernier, 0, boite != nullptr ? boite->viewport()->height() : 0,
                     true);
}

QWidget* TFormCoherenceVariable::DockerContraintesMatieres(QScrollArea* boite, QWidget* dernier,
                                                           const std::vector<std::uint32_t>& contraintes) {
  TModeleListesResolution& l = *ModeleLignes;
  // The pairs have to be defined before the row count is read from them. The 2 added stands for
  // the two header rows, so a class without pairs shows only those.
  l.DefinirPaires(l.ClasseContraintesMatieres(), contraintes);
  SkinListeContraintesMat->SetRowCount(static_cast<int>(l.Paires().size()) + 2);
  return DockerBoite(SkinGroupBoxContraintesMat, boite, dernier, 0, boite != nullptr ? boite->viewport()->height() : 0,
                     true);
}

// Docks the course list itself if the remaining width allows it, otherwise a button that opens it
// in a window. It has to run after the other boxes are docked: it starts from the right edge of
// the last one and may shorten those already there. Returns the docked control, or null without a
// scroll area.
QWidget* TFormCoherenceVariable::DockerListeCours(QScrollArea* boite, QWidget* dernier, QWidget* grille) {
  if (boite == nullptr) return nullptr;
  // If the last box covers pixels 0 to 199, right() is 199 and the list starts at 204, after a gap
  // of 4.
  const int x = dernier != nullptr ? dernier->geometry().right() + 1 + 4 : 0;
  const int largeur = boite->viewport()->width(), hauteur = boite->viewport()->height();
  if (TModeleListesResolution::ListeCoursDockee(largeur, x)) {
    // The box is given all the remaining width before it is docked.
    SkinGroupBoxCours->resize(largeur - x, hauteur);
    QWidget* b = DockerBoite(SkinGroupBoxCours, boite, dernier, 0, hauteur, true);
    for (TDockageResolution& d : Etat->Dockes)
      if (d.Controle == b) d.Droite = true;
    return b;
  }
  // No room: the other boxes leave room under them for the button.
  std::vector<TBoiteDockee> boites;
  // Entry i of boites describes entry i of Etat->Dockes, and the loop below relies on this.
  // Nothing may add or remove a docked box in between.
  for (const TDockageResolution& d : Etat->Dockes)
    boites.push_back({d.Controle->y(), d.Controle->height(), d.Controle == grille});
  TModeleListesResolution::RaccourcirPourBouton(boites, hauteur, lrfHauteurBouton);
  for (std::size_t i = 0; i < boites.size(); ++i) {
    TDockageResolution& d = Etat->Dockes[i];
    if (boites[i].Hauteur != d.Controle->height()) {
      // The difference has to be taken before the resize, which overwrites the old height. A box
      // cut from 300 to 270 adds 30 to its bottom margin.
      d.MargeBas += d.Controle->height() - boites[i].Hauteur;
      d.Controle->resize(d.Controle->width(), boites[i].Hauteur);
    }
  }
  const int gauche = grille != nullptr ? grille->geometry().right() + 1 + 4 : 0;
  // Docked at the bottom, 25 high, with no preceding box. The move that follows changes only x, to
  // place it right of the grid or at the left edge without one, and keeps the y that DockerBoite
  // gave.
  QWidget* b = DockerBoite(SkinButtonListeCours, boite, nullptr, hauteur - lrfHauteurBouton, lrfHauteurBouton, false);
  b->move(gauche, b->y());
  return b;
}

// --- The floating course list ---------------------------------------------------------------------

void TFormCoherenceVariable::SkinButtonListeCoursClick() {
  // Moves the list and its delete button into a window of their own, shows it, and puts them back
  // afterwards. The opening button stays disabled meanwhile, so the list can't be moved a second
  // time.
  SkinButtonListeCours->SetEnabled(false);
  QWidget* proprietaire = Etat->Boite != nullptr ? Etat->Boite->window() : nullptr;
  auto* skinnable = dynamic_cast<ISkinnable*>(proprietaire);
  TBVSkinFormArrondie* f = TBVSkinFormArrondie::Creer(
      proprietaire, nullptr, skinnable != nullptr ? skinnable->GetBVSkinData() : nullptr, SkinGroupBoxCours->Caption());
  f->setObjectName("FenetreListeCours");
  Etat->ListeFlottante = true;
  // Undoes the move, both after closing and after an exception. The controls must leave f before
  // it is deleted, because Qt deletes a widget's children with it. The flag is cleared before
  // DisposerListes, which would otherwise skip the list, and before the selection handler, which
  // would keep the button off. The show calls are needed because setParent hides a widget.
  const auto remettre = [this, f] {
    SkinGroupBoxCours->resize(f->ClientWidth(), f->ClientHeight());
    SkinListeCours->setParent(SkinGroupBoxCours);
    SkinButtonSupprimerCours->setParent(SkinGroupBoxCours);
    Etat->ListeFlottante = false;
    DisposerListes();
    SkinListeCours->show();
    SkinButtonSupprimerCours->show();
    SkinListeCoursSurSelection();
    delete f;
    SkinButtonListeCours->SetEnabled(true);
  };
  try {
    TZoKStringList* interne = SkinListeCours->ListeInterne();
    // The height depends on the number of courses at opening. The client area adds the button row
    // and three gaps of 4: above the list, between list and buttons, and below them.
    const int hauteurListe = TModeleListesResolution::HauteurListeFlottante(
        interne->DefaultRowHeight(), interne->ListLineWidth(), static_cast<int>(ModeleLignes->Cours().size()));
    f->SetClientWidth(lrfLargeurFlottante + 2 * lrfEcart);
    f->SetClientHeight(hauteurListe + lrfHauteurBouton + 3 * lrfEcart);
    QWidget* client = f;
    const QRect zone = f->contentsRect();
    auto* fermer = CreerControleNomme<TBVbsSkinButton>(client, "BoutonFermer", {0, 0, 100, lrfHauteurBouton});
    fermer->SetCaption(lrfTexte(ModeleLignes->Libelles["BoutonFermer"]));
    fermer->Cancel = true;
    fermer->ModalResult = 2;
    fermer->OnClick = [f](QWidget*) {
      f->ModalResult = 2;
      f->close();
    };
    // Despite the name, this is the top of the button row: the gap above the list, the list, and
    // the gap under it. The buttons end 4 above the bottom of the client area.
    const int basBoutons = zone.top() + 2 * lrfEcart + hauteurListe;
    fermer->move(zone.right() + 1 - lrfEcart - fermer->width(), basBoutons);
    SkinListeCours->setParent(client);
    SkinListeCours->setGeometry(zone.left() + lrfEcart, zone.top() + lrfEcart, lrfLargeurFlottante, hauteurListe);
    SkinButtonSupprimerCours->setParent(client);
    SkinButtonSupprimerCours->SetEnabled(false);
    // Placed from right to left: in an area 408 wide starting at 0, the closing button begins at
    // 304 and this one at 304 - 4 - 170 = 130.
    SkinButtonSupprimerCours->move(fermer->x() - lrfEcart - SkinButtonSupprimerCours->width(), basBoutons);
    SkinListeCours->show();
    SkinButtonSupprimerCours->show();
    fermer->show();
    // This call must return only once the window is closed, because remettre then deletes it.
    MontrerFenetre(*f);
  } catch (...) {
    // Without this, a failure would leave the list inside the window and the opening button
    // disabled. The exception still goes on to the caller.
    remettre();
    throw;
  }
  remettre();
}

}  // namespace brevanor
