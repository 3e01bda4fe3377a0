/*
 * Shows a modal grid with one row per model line and check columns beside the name, and writes the
 * choices back only when the window is validated. Creer registers FormCreate, which builds the
 * controls; each non-spontaneous show then runs FormShow, which fills the model and rebuilds the
 * columns and the window size from it. Clicks and cell edits meet in BasculerCellule, which lets
 * the model decide and repaints if it changed. Disposer places everything, and
 * OuvrirPrecisionRessource runs the window and gives the result back.
 */
#include "ui/coursedialogs/FichePrecisionRessources.h"

#include <QComboBox>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <utility>

#include "kernel/Traduire.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

namespace {

constexpr int precisionHauteurRangee = 18, precisionLignesVisibles = 8;
constexpr int precisionHauteurBoutons = 33, precisionLargeurBouton = 90, precisionHauteurBouton = 25;
constexpr int precisionLargeurMin = 5;

QString precisionTexte(const std::string& t) { return QString::fromStdString(t); }

// The list's column names.
struct TNomColonnePrecision {
  // Salle counts only for cprPartagee, the one column that has two names; NomColonne ignores it
  // for the others.
  EColonnePrecisionRessource Colonne;
  bool Salle;
  const char* Nom;
};
constexpr TNomColonnePrecision precisionNomsColonnes[] = {
    {cprRessource, false, "Ressource"}, {cprEntiere, false, "Entière"},   {cprPartagee, false, "Partagée"},
    {cprPartagee, true, "SalleDuProf"}, {cprDedoublee, false, "Dédoublée"},
};

}  // namespace

TTFichePrecisionRessource::TTFichePrecisionRessource(std::uint8_t genre,
                                                     const std::vector<TPrecisionsCoursComplexe*>& precisions,
                                                     const std::vector<std::int32_t>& indices, QWidget* owner)
    : TBVSkinFormArrondie(owner),
      ModeleFiche(std::make_unique<TModelePrecisionRessources>(genre, precisions, indices)) {}

TTFichePrecisionRessource::~TTFichePrecisionRessource() = default;

// The controls are not built by the constructor but by FormCreate, through the callback registered
// under the class name. The registration therefore comes before the creation, and the cast leaves
// a window of another class untouched.
TTFichePrecisionRessource* TTFichePrecisionRessource::Creer(std::uint8_t genre,
                                                            const std::vector<TPrecisionsCoursComplexe*>& precisions,
                                                            const std::vector<std::int32_t>& indices) {
  EnregistrerConstructeurFenetreArrondie("TTFichePrecisionRessource", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TTFichePrecisionRessource*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TTFichePrecisionRessource>(genre, precisions, indices);
}

// These names identify the columns in the list: Disposer uses them to set a width and the mouse
// handler to find the column clicked. They must therefore differ within one window. For
// cprPartagee the genre decides: "SalleDuProf" for GenreSalle, "Partagée" otherwise. A column
// missing from the table gives an empty name.
std::string TTFichePrecisionRessource::NomColonne(EColonnePrecisionRessource colonne) const {
  const bool salle = ModeleFiche->Genre == GenreSalle;
  for (const TNomColonnePrecision& n : precisionNomsColonnes)
    if (n.Colonne == colonne && (colonne != cprPartagee || n.Salle == salle)) return n.Nom;
  return {};
}

// Classes have a second header row, which makes room for the combo under the title of its column.
int TTFichePrecisionRessource::LignesFixes() const { return ModeleFiche->Genre == GenreClasse ? 2 : 1; }

void TTFichePrecisionRessource::FormCreate() {
  setObjectName("FichePrecisionRessource");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetBorderWidth(8);
  setMinimumSize(200, 200);
  CocheVerte = ImageParNom("CocheVerte");
  CocheGrise = ImageParNom("CocheGrise");

  ListeGroupesPrecisions = new TBVSkinListe(this);
  ListeGroupesPrecisions->setObjectName("ListeGroupesPrecisions");
  // No row selection; the check cells are edited by a click or, from the current cell, by F2 or
  // Enter.
  ListeGroupesPrecisions->SetZoKOptions(static_cast<TZoKOptions>(SansSelection | AvecModification));
  ListeGroupesPrecisions->SetScrollBars(ssVertical);
  ListeGroupesPrecisions->SetFixedCols(0);
  TZoKStringList* interne = ListeGroupesPrecisions->ListeInterne();
  interne->Editable = true;
  interne->EffacerAvantEdition = false;
  interne->SetDefaultRowHeight(precisionHauteurRangee);
  interne->SetDefaultMinColWidth(precisionLargeurMin);
  ListeGroupesPrecisions->OnMouseUp = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
    // Tested before the double-click flag, so that releasing another button does not use the flag
    // up.
    if (bouton != Qt::LeftButton) return;
    // The release ending a double click follows the edit that double click has opened.
    if (std::exchange(RelachementApresDoubleClic, false)) return;
    ProtegerGestionnaire([&] { ListeGroupesPrecisionsMouseUp(x, y); });
  };
  // The flag is taken back by the next left release, which then does not toggle the cell on top of
  // the edit.
  ListeGroupesPrecisions->OnDblClick = [this](QWidget*) { RelachementApresDoubleClic = true; };

  ComboDedoublement = new TBVbsSkinComboBox(ListeGroupesPrecisions);
  ComboDedoublement->setObjectName("ComboDedoublement");
  // The position in the combo is the value stored in the model's Dedoublement: 0 for the
  // alphabetical entry, 1 for the other. Changing the order of these two lines would change the
  // meaning of the stored value.
  ComboDedoublement->addItem(precisionTexte(TraduireOuCle("FicPrecisionRessourceDedoublementAlphabetique")));
  ComboDedoublement->addItem(precisionTexte(TraduireOuCle("FicPrecisionRessourceDedoublementFilleGarcon")));
  // Connected after the entries are added: the first entry put into an empty combo makes it
  // current and sends this signal, which would overwrite the model's value with 0.
  QObject::connect(ComboDedoublement, &QComboBox::currentIndexChanged, ComboDedoublement,
                   [this](int i) { ModeleFiche->Dedoublement = i; });

  PanelBoutons = new TZoKPanel(this);
  PanelBoutons->setObjectName("PanelBoutons");
  PanelBoutons->SetBevelOuter(bvNone);
  // Makes a button of the panel. The handler's member pointer is captured by value, since the
  // click comes after this function has ended; the positions are left to Disposer.
  const auto bouton = [this](const char* nom, const char* cle, void (TTFichePrecisionRessource::*clic)()) {
    auto* b = new TBVbsSkinButton(PanelBoutons);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(precisionTexte(TraduireOuCle(cle)));
    b->resize(precisionLargeurBouton, precisionHauteurBouton);
    b->OnClick = [this, clic](QWidget*) { ProtegerGestionnaire([&] { (this->*clic)(); }); };
    return b;
  };
  ButtonAnnuler = bouton("ButtonAnnuler", "WinConstAnnuler", &TTFichePrecisionRessource::ButtonAnnulerClick);
  ButtonAnnuler->Cancel = true;
  ButtonValider = bouton("ButtonValider", "WinConstValider", &TTFichePrecisionRessource::ButtonValiderClick);
  // A first size only: FormShow computes the final one when the columns are known. By now the
  // list, the combo and the buttons exist, so a resize can lay them out.
  SetClientWidth(516);
  SetClientHeight(282);
}

void TTFichePrecisionRessource::FormShow() {
  if (ListeGroupesPrecisions == nullptr) return;
  TModelePrecisionRessources& m = *ModeleFiche;
  // Comes first, as the title, the columns and the rows read below are the model's.
  m.Remplir();
  const bool classes = m.Genre == GenreClasse;
  ComboDedoublement->setVisible(classes);
  // The index comes from the model, so its display is kept from being sent back as a user's
  // choice.
  ComboDedoublement->blockSignals(true);
  ComboDedoublement->setCurrentIndex(m.Dedoublement);
  ComboDedoublement->blockSignals(false);
  Resizeable = !classes;
  SetCaption(precisionTexte(m.Titre));

  // The columns are removed first because this method runs at each non-spontaneous show and would
  // otherwise add them again.
  ListeGroupesPrecisions->SupprimerColonnes();
  ListeGroupesPrecisions->SetFixedRows(LignesFixes());
  int largeur = 0;
  const auto titre = [this](TZoKCustomList* l, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreTitre(l, c, r, rect);
  };
  const auto cellule = [this](TZoKCustomList* l, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreCellule(l, c, r, rect);
  };
  // The check columns' edit: the click on the cell, ended at once.
  const auto edition = [this](TZoKCustomList* l, int c, int r, bool& continuer, TypeToucheDeValidation&) {
    // Ends the edit at once, so no editor stays open in a check cell: the edit is used only as a
    // signal to toggle.
    continuer = false;
    const auto& colonnes = ModeleFiche->Colonnes();
    if (c >= 0 && static_cast<std::size_t>(c) < colonnes.size())
      BasculerCellule(r - l->FixedRows(), colonnes[static_cast<std::size_t>(c)].Colonne);
  };
  // Columns are added in the model's order, which lets the callbacks use the grid's column number
  // as an index into Colonnes(). The name column gets an empty edit callback, so it has nothing to
  // toggle.
  for (const TColonnePrecisionRessource& c : m.Colonnes()) {
    ListeGroupesPrecisions->AjouterColonne(NomColonne(c.Colonne), c.Largeur, {},
                                           c.Colonne == cprRessource ? TRappelEdition{} : TRappelEdition{edition},
                                           cellule, {}, titre);
    // The extra pixel is the line between columns: widths of 200, 60 and 60 give 323.
    largeur += c.Largeur + 1;
  }
  ListeGroupesPrecisions->SetRowCount(LignesFixes() + static_cast<int>(m.Lignes.size()));
  // Both borders and the vertical scroll bar, as needed for the width; the height below takes the
  // scroll bar off again, because a vertical bar uses no height.
  const int bordures = 2 * TBVSkinListe::EpaisseurBordureListe() + TBVSkinListe::LargeurAscenseurListe();
  const QMargins marges = contentsMargins();
  SetClientWidth(largeur + bordures + marges.left() + marges.right());
  // The height shows 8 rows whatever the model holds, and the rest scroll. With two header rows
  // this is (2 + 8) * 19 = 190 pixels, with one it is 171, plus borders, margins and the 33 of the
  // button panel.
  SetClientHeight((LignesFixes() + precisionLignesVisibles) * (precisionHauteurRangee + 1) + bordures -
                  TBVSkinListe::LargeurAscenseurListe() + precisionHauteurBoutons + marges.top() + marges.bottom());
  // On a screen of 1920 by 1080 at the origin, a window of 400 by 300 goes to (959 - 199, 539 -
  // 149), that is (760, 390).
  if (QScreen* ecran = screen()) move(ecran->geometry().center() - rect().center());
  // Called explicitly because the size may not have changed, in which case no resize event would
  // place the combo and widen the new columns.
  Disposer();
  ListeGroupesPrecisions->Invalidate();
}

void TTFichePrecisionRessource::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  // A spontaneous show comes from the window system, for instance when a minimised window is
  // restored; it must not fill the model and rebuild the columns again.
  if (!e->spontaneous()) ProtegerGestionnaire([this] { FormShow(); });
}

void TTFichePrecisionRessource::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  Disposer();
}

void TTFichePrecisionRessource::Disposer() {
  // A resize may arrive before FormCreate has made the controls.
  if (ListeGroupesPrecisions == nullptr) return;
  const QRect zone = contentsRect();
  // QRect::bottom is the last pixel inside, hence the + 1: an area from 0 with a height of 282
  // gives 281 + 1 - 33 = 249 for the list.
  const int basListe = zone.bottom() + 1 - precisionHauteurBoutons;
  ListeGroupesPrecisions->setGeometry(zone.left(), zone.top(), zone.width(), std::max(basListe - zone.top(), 0));
  PanelBoutons->setGeometry(zone.left(), basListe, zone.width(), precisionHauteurBoutons);
  int droite = PanelBoutons->width();
  const int y = (precisionHauteurBoutons - precisionHauteurBouton) / 2;
  // Placed from right to left, 4 pixels apart: in a panel 500 wide, ButtonValider is at 410 and
  // ButtonAnnuler at 316, both 4 pixels from the top.
  for (TBVbsSkinButton* b : {ButtonValider, ButtonAnnuler}) {
    droite -= b->width();
    b->move(droite, y);
    droite -= 4;
  }
  // "Ressource" takes the list's free width.
  const std::string ressource = NomColonne(cprRessource);
  int autres = 0;
  for (const TColonnePrecisionRessource& c : ModeleFiche->Colonnes())
    if (c.Colonne != cprRessource) autres += c.Largeur + 1;
  // The final 1 is the name column's own grid line; those of the other columns are already counted
  // in autres.
  const int libre = ListeGroupesPrecisions->width() - 2 * TBVSkinListe::EpaisseurBordureListe() -
                    TBVSkinListe::LargeurAscenseurListe() - autres - 1;
  // Before FormShow the list has no named column yet, so there is nothing to widen, nor a header
  // cell for the combo below.
  if (ListeGroupesPrecisions->NombreColonnesNommees() > 0)
    ListeGroupesPrecisions->SetLargeurColonneNommee(ressource, std::max(libre, precisionLargeurMin));
  // The combo inside the second header cell of "Dédoublée", 1 pixel in.
  if (ModeleFiche->Genre == GenreClasse && ListeGroupesPrecisions->NombreColonnesNommees() > 0) {
    TZoKStringList* l = ListeGroupesPrecisions->ListeInterne();
    const auto& colonnes = ModeleFiche->Colonnes();
    const auto it = std::find_if(colonnes.begin(), colonnes.end(),
                                 [](const TColonnePrecisionRessource& c) { return c.Colonne == cprDedoublee; });
    const TRect r = l->RectangleDeCellule(static_cast<int>(it - colonnes.begin()), 1);
    // The cell's rectangle is relative to the inner list while the combo is a child of the outer
    // one, so the origin of the inner list is added.
    const QPoint origine = l->mapTo(ListeGroupesPrecisions, QPoint(0, 0));
    ComboDedoublement->setGeometry(origine.x() + r.Left + 1, origine.y() + r.Top + 1, std::max(r.Largeur() - 2, 1),
                                   std::max(r.Hauteur() - 2, 1));
    // The inner list covers the same place and would otherwise hide the combo.
    ComboDedoublement->raise();
  }
}

void TTFichePrecisionRessource::PeindreTitre(TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  // A negative column becomes a very large unsigned number, so the single comparison with the size
  // turns away both ends.
  const std::size_t c = static_cast<std::size_t>(colonne);
  const auto& colonnes = ModeleFiche->Colonnes();
  if (c >= colonnes.size()) return;
  const TColonnePrecisionRessource& col = colonnes[c];
  // Outside classes, a check column has the green mark as its title instead of a text.
  if (ModeleFiche->Genre != GenreClasse && col.Colonne != cprRessource) {
    if (!CocheVerte.isNull())
      p->drawImage(QPoint(rect.Left + (rect.Largeur() - CocheVerte.width()) / 2,
                          rect.Top + (rect.Hauteur() - CocheVerte.height()) / 2),
                   CocheVerte);
    return;
  }
  // The two header rows drawn as one cell over the line between them, by each row in turn (the
  // later row paints over the earlier): a title of two lines shows the first over the second, a
  // title of one line is centred, but "Dédoublée" keeps its line in the upper half, above the
  // combo.
  (void)ligne;
  const TRect haut = liste->RectangleDeCellule(colonne, 0), bas = liste->RectangleDeCellule(colonne, 1);
  const TRect cellule{haut.Left, haut.Top, haut.Right, bas.Bottom};
  p->fillRect(VersQRect(cellule), VersQColor(liste->FixedColor()));
  const std::string& titre = col.Titre;
  const std::size_t saut = titre.find('\n');
  p->setPen(VersQColor(clWindowText));
  constexpr int format = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  if (saut != std::string::npos) {
    TRect dessus = cellule, dessous = cellule;
    // The halves share their middle line: a cell from 0 to 38 is cut at 19. Only the first line
    // break of the title splits it.
    dessus.Bottom = dessous.Top = (cellule.Top + cellule.Bottom) / 2;
    DessinerTexteCelluleSansFond(*p, dessus, 4, 0, precisionTexte(titre.substr(0, saut)), format);
    DessinerTexteCelluleSansFond(*p, dessous, 4, 0, precisionTexte(titre.substr(saut + 1)), format);
  } else {
    TRect zone = col.Colonne == cprDedoublee ? haut : cellule;
    DessinerTexteCelluleSansFond(*p, zone, 4, 0, precisionTexte(titre), format);
  }
}

void TTFichePrecisionRessource::PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  // Header rows give a negative number here and are turned away by the test below.
  const int n = ligne - liste->FixedRows();
  const std::size_t c = static_cast<std::size_t>(colonne);
  TModelePrecisionRessources& m = *ModeleFiche;
  if (p == nullptr || n < 0 || n >= static_cast<int>(m.Lignes.size()) || c >= m.Colonnes().size()) return;
  const TLignePrecisionRessource& l = m.Lignes[static_cast<std::size_t>(n)];
  const EColonnePrecisionRessource col = m.Colonnes()[c].Colonne;
  if (col == cprRessource) {
    TRect r = rect;
    DessinerTexteListe(*p, r, precisionTexte(l.Texte), !l.Ailleurs, l.Ailleurs, 0, l.ViaGroupe, false);
    return;
  }
  // Such a row shows its name but no check: its check cells are filled with the button face colour
  // and the model is not asked for a state.
  if (l.ViaGroupe) {
    p->fillRect(VersQRect(rect), VersQColor(clBtnFace));
    return;
  }
  const ECochePrecision coche = m.Coche(static_cast<std::size_t>(n), col);
  // A state that is neither green nor grey leaves the pointer null, and the cell stays without a
  // mark.
  const QImage* image = coche == cpVerte ? &CocheVerte : coche == cpGrise ? &CocheGrise : nullptr;
  if (image != nullptr && !image->isNull())
    p->drawImage(QPoint(rect.Left + (rect.Largeur() - image->width()) / 2, rect.Top + (rect.Hauteur() - image->height()) / 2),
                 *image);
}

// The row comes from the cell position, but the column is found by its name under x, compared with
// the names given when the columns were added.
void TTFichePrecisionRessource::ListeGroupesPrecisionsMouseUp(int x, int y) {
  TZoKStringList* l = ListeGroupesPrecisions->ListeInterne();
  const TListCoord cellule = l->PositionCellule(x, y);
  const std::string nom = l->NomColonneEnX(x);
  for (const TColonnePrecisionRessource& c : ModeleFiche->Colonnes())
    if (NomColonne(c.Colonne) == nom) return BasculerCellule(cellule.Y - l->FixedRows(), c.Colonne);
}

// Mouse releases and cell edits both end here, with the row counted from the first one below the
// headers. A click on a header gives a negative row and stops at the test; whether a cell may
// change is the model's decision.
void TTFichePrecisionRessource::BasculerCellule(int n, EColonnePrecisionRessource colonne) {
  if (n < 0 || n >= static_cast<int>(ModeleFiche->Lignes.size())) return;
  if (ModeleFiche->Cliquer(static_cast<std::size_t>(n), colonne)) ListeGroupesPrecisions->Invalidate();
}

void TTFichePrecisionRessource::ButtonValiderClick() {
  // When the model refuses, the window stays open with the choices as they are.
  if (!ModeleFiche->Valider()) return;
  // Set before hide, so that the result is in place when the modal run ends.
  ModalResult = 1;
  hide();
}

void TTFichePrecisionRessource::ButtonAnnulerClick() {
  ModalResult = 2;
  hide();
}

// True only for a validated window. Rendre is called after the modal run, while the window still
// owns the model; on cancel it is not called at all.
bool OuvrirPrecisionRessource(std::uint8_t genre, const std::vector<TPrecisionsCoursComplexe*>& precisions,
                              const std::vector<std::int32_t>& indices) {
  const std::unique_ptr<TTFichePrecisionRessource> fiche(TTFichePrecisionRessource::Creer(genre, precisions, indices));
  const bool ok = fiche->Executer() == 1;
  if (ok) fiche->Modele().Rendre();
  return ok;
}

}  // namespace brevanor
