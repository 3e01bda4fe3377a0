/*
 * Shows the list of poles with their coordinator and lets the user create, rename, delete and sort
 * them. Installer defines the two columns, fills the rows through Actualiser and places the panel
 * in its host, and Detacher takes the panel back. The current pole, held by Poles, links the
 * parts: Selection sets it, Actualiser selects its row again, and deletion and the choice of
 * coordinator act on it. Edits end with a refresh of this list and of the one recorded for the
 * same genre. The last two functions register the form under its class name and remove it.
 */
#include "ui/sheets/members/FicheListePoles.h"

#include "ui/sheets/members/ChoixCoordinateur.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/Messages.h"
#include "model/courses/Professeurs.h"
#include "ui/resources/models/CatalogueListes.h"

namespace brevanor {

namespace {

// Pixels: side margin and vertical shift of the text in a cell, then the gap between the title bar
// and the list.
constexpr int flpMarge = 3, flpDecalage = 2, flpEcartTitre = 5;
constexpr const char* flpClasse = "TFicheListePoleDisciplinaire";
// The catalogue's widths of both columns for the font-size indexes 0 to 9.
constexpr TLargeursNiveaux flpLargeurs{110, 120, 120, 120, 130, 140, 150, 180, 180, 180};

QString flpTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The context and the application are tested before use; as long as either is absent, the answer
// is the normal font.
bool flpGrandePolice() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr && ApplicationKit().GrandesPolices();
}

// The list of genre 14 refreshed with notification (the list stored in its selection record),
// and this one when it is another.
void flpActualiserListeGenre(TFicheListePoleDisciplinaire& fiche) {
  // The shared pointer is held in a local variable so that the recorded list stays alive during
  // its refresh, even if the record changes meanwhile.
  const std::shared_ptr<IAffichageListe> liste = SelectionsParGenre()[GenreSelectionPoles].ListeCourante;
  // The form is converted to IAffichageListe before the comparison so that both pointers have the
  // same type. Without this test the form would be refreshed twice when it is itself the recorded
  // list.
  if (liste && liste.get() != static_cast<IAffichageListe*>(&fiche)) liste->Actualiser(1);
  fiche.Actualiser(1);
}

}  // namespace

// One shared record, created at the first call with the kit's dialog as default. Whoever replaces
// ChoisirCoordinateur changes what EditerCoordinateur opens; left empty, it opens nothing.
TServicesListePoles& ServicesListePoles() {
  static TServicesListePoles services{&ChoisirCoordinateurPole};
  return services;
}

TFicheListePoleDisciplinaire::TFicheListePoleDisciplinaire(TNetBase* base, IPolesListe& poles, QWidget* parent)
    : TCustomFicheListe(parent),
      PanelFenetrePoleDisciplinaire(new TBVSkinPanel(this)),
      PanelTitrePoleDisciplinaire(new TBVSkinPanelTitre(PanelFenetrePoleDisciplinaire)),
      PanelListePoleDisciplinaire(new TBVSkinPanel(PanelFenetrePoleDisciplinaire)),
      ListePoleDisciplinaire(new TBVSkinListe(PanelListePoleDisciplinaire)),
      LibelleExtraction(new TBVLabel(PanelTitrePoleDisciplinaire)),
      Base(base),
      Poles(poles) {
  resize(252, 453);
  PanelFenetrePoleDisciplinaire->BevelOuter = bvNone;
  // Qt passes a parent's font on to its child widgets, so the bold set here also reaches the title
  // and the list unless they set their own.
  QFont gras = PanelFenetrePoleDisciplinaire->font();
  gras.setBold(true);
  PanelFenetrePoleDisciplinaire->setFont(gras);
  PanelTitrePoleDisciplinaire->SetTypeTitre(TT_Principal);
  LibelleExtraction->hide();
  TBVSkinListe& l = *ListePoleDisciplinaire;
  // Starting options; DefinirColonnes sets them again without AvecMultiSelec at each installation,
  // after which a single row can be selected.
  l.SetZoKOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
  l.SetFixedRows(2);
  l.SetNombreTris(1);
  if (TZoKStringList* interne = l.ListeInterne()) {
    interne->SetDefaultRowHeight(16);
    interne->LibelleCreationCourt = flpTexte("FicListePoleNouveauCourt");
    interne->LibelleCreationLong = flpTexte("FicListePoleNouveauLong");
  }
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  l.SurSelection = [this](QWidget*) { Selection(); };
  l.SurSuppression = [this](QWidget*) { Suppression(); };
  l.SurTrierColonnes = [this](QWidget*, TypeTrisChanges) { TrierColonnes(); };
  // Creation, modification and deletion follow one rule, RequeteEdition, which refuses all three
  // in consultation mode.
  l.SurRequeteCreation = [this](QWidget*, TListCoord) { return RequeteEdition(); };
  l.SurRequeteModification = [this](QWidget*, TListCoord) { return RequeteEdition(); };
  l.SurRequeteSuppression = [this](QWidget*, TListCoord) { return RequeteEdition(); };
  l.SurAccederInfoFantome = [this](QWidget*, int, int) { return InfoFantome(); };
  l.SurAfficherInfos = [](QWidget*) {};
  // Stays hidden until Installer has defined the columns, filled the rows and placed the panel.
  PanelFenetrePoleDisciplinaire->hide();
}

TFicheListePoleDisciplinaire::~TFicheListePoleDisciplinaire() = default;

// Without a kit context or an application the form counts as editable.
bool TFicheListePoleDisciplinaire::Consultation() const {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr && ApplicationKit().ModeConsultation();
}

bool TFicheListePoleDisciplinaire::RequeteEdition() const { return !Consultation(); }

QString TFicheListePoleDisciplinaire::InfoFantome() const {
  return QString::fromStdString(Poles.NomPole(Poles.PoleCourant()));
}

// Turns a grid row into a pole's rank, counted from 1. With 2 fixed rows, grid row 2 gives 1 and
// row 5 gives 4, while the title row 0 and the creation row 1 give 0, which stands for no pole.
int TFicheListePoleDisciplinaire::RangDeLigne(int ligne) const {
  const int rang = ligne - ListePoleDisciplinaire->FixedRows() + 1;
  return rang < 1 ? 0 : rang;
}

void TFicheListePoleDisciplinaire::Installer(QWidget* hote, std::uint16_t options) {
  PanelFenetrePoleDisciplinaire->hide();
  DefinirColonnes();
  // The columns have to exist before the rows are filled. Option 0 leaves the other displays alone
  // while the form is still being installed.
  Actualiser(0);
  TitreSelection = flpTexte("FicListePoleDisciplinaireCoordinateurPoleDisciplinaire");
  Titre.clear();
  if (hote != nullptr) {
    PanelFenetrePoleDisciplinaire->setParent(hote);
    // The panel takes the host's size here; later changes of size come through Placer.
    PanelFenetrePoleDisciplinaire->setGeometry(0, 0, hote->width(), hote->height());
  }
  PanelTitrePoleDisciplinaire->SetCaption(GetTitre(options));
  PanelFenetrePoleDisciplinaire->show();
  Disposer();
}

void TFicheListePoleDisciplinaire::DefinirColonnes() {
  TBVSkinListe& l = *ListePoleDisciplinaire;
  // Qt also reports a widget that has not been shown yet as hidden. The attribute tells a list
  // that was explicitly hidden from one still waiting for its first display, so the last line does
  // not hide the latter for good.
  const bool cachee = l.testAttribute(Qt::WA_WState_ExplicitShowHide) && l.isHidden();
  l.hide();
  l.SetZoKOptions(AvecCreation | AvecSuppression | AvecModification);
  // Installer can run several times on the same form; without this the two columns would be added
  // again each time.
  l.SupprimerColonnes();
  const TPeintreCellule titre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) { PeindreTitre(c, r, rect); };
  const TRappelEdition libelle = [this](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
    int sortie = 0;
    EditerLibelle(r, continuer, sortie);
  };
  const TRappelEdition coordinateur = [this](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
    EditerCoordinateur(r, continuer);
  };
  // The painter receives the column's constant and not its displayed index, so the right content
  // is drawn even if the columns change places.
  l.AjouterColonne("ColPoleLibelle", 92, {}, libelle,
                   [this](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { Peindre(ColPoleLibelle, r, rect); },
                   {}, titre);
  l.AjouterColonne("ColPoleCoordinateur", 42, {}, coordinateur,
                   [this](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { Peindre(ColPoleCoordinateur, r, rect); },
                   {}, titre);
  l.SetColonneModifiable("ColPoleLibelle", true);
  l.SetColonneModifiable("ColPoleCoordinateur", true);
  // Fixed columns: their catalogue rows are written again at each definition.
  if (Composition() != nullptr && Affichage() != nullptr && CatalogueColonnesListes() != nullptr)
    RedefinirTaillesColonnes(&l, NumeroListePoles, {flpLargeurs, flpLargeurs});
  l.SetNombreTris(1);
  const std::uint8_t critere = CritereTriPoles();
  // Any criterion other than the coordinator's sorts on the label. The sort column is named once
  // both columns have been added.
  l.SetColonneTri(1, critere == TriPolesCoordinateur ? "ColPoleCoordinateur" : "ColPoleLibelle");
  l.setHidden(cachee);
}

void TFicheListePoleDisciplinaire::Placer(const TInfosDisposition& disposition, TRect& rectangle) {
  // The font size is applied first, and the rectangle is read for the geometry after that call.
  // Without a composition, a display and a catalogue, this step is left out.
  if (Composition() != nullptr && Affichage() != nullptr && CatalogueColonnesListes() != nullptr)
    AppliquerTaillePolice(ListePoleDisciplinaire, NumeroListePoles, rectangle, disposition, nullptr);
  PanelFenetrePoleDisciplinaire->setGeometry(VersQRect(rectangle));
  Disposer();
}

// Stacks title and list in the panel. With a panel of 252 by 453, a title 20 high and a border of
// 1, the list's panel starts at 20 + 5 = 25 and is 428 high, and the list inside is 250 wide and
// 422 high (428 - 2 - 4). Each size is held at 0 or more for a very small panel.
void TFicheListePoleDisciplinaire::Disposer() {
  const int l = PanelFenetrePoleDisciplinaire->width(), h = PanelFenetrePoleDisciplinaire->height();
  int haut = 0;
  // A hidden title leaves its height and the gap to the list.
  if (!PanelTitrePoleDisciplinaire->isHidden()) {
    const int ht = std::max(PanelTitrePoleDisciplinaire->sizeHint().height(), 20);
    PanelTitrePoleDisciplinaire->setGeometry(0, 0, l, ht);
    haut = ht + flpEcartTitre;
  }
  PanelListePoleDisciplinaire->setGeometry(0, haut, l, std::max(0, h - haut));
  const int b = PanelListePoleDisciplinaire->EpaisseurBordure();
  ListePoleDisciplinaire->setGeometry(b, b, std::max(0, l - 2 * b), std::max(0, h - haut - 2 * b - 4));
}

void TFicheListePoleDisciplinaire::Actualiser(std::uint8_t option) {
  // The rows are read again from the base and sorted by the shared criterion, so a change of sort
  // needs no more than a call to this method.
  ContenuListePoles.Remplir(Base, Poles, CritereTriPoles());
  TBVSkinListe& l = *ListePoleDisciplinaire;
  l.InitialiserLignes(static_cast<int>(ContenuListePoles.Lignes().size()), 2, 0);
  l.ViderSelection();
  // Row numbers may have changed, so the current pole is looked up by its number. Rank 0 means it
  // is not among the rows, and nothing is selected.
  if (const int rang = ContenuListePoles.RangDePole(Poles.PoleCourant()); rang != 0)
    l.SelectionnerLigne(rang);
  l.Invalidate();
  // A non-zero option also refreshes the other displays; 0 limits the work to this list.
  if (option != 0 && Composition() != nullptr) ActualiserAffichages(false);
}

void TFicheListePoleDisciplinaire::Detacher() {
  PanelFenetrePoleDisciplinaire->hide();
  // Qt deletes child widgets with their parent: taken back from the host, the panel outlives it
  // and can be installed elsewhere.
  PanelFenetrePoleDisciplinaire->setParent(this);
}

void TFicheListePoleDisciplinaire::Selection() {
  TBVSkinListe& l = *ListePoleDisciplinaire;
  const TLignePole* ligne =
      l.NombreLignesSelectionnees() > 0 ? ContenuListePoles.LigneDeRang(static_cast<int>(l.LigneSelectionnee(1))) : nullptr;
  // With no row selected the current pole becomes 0, which EditerCoordinateur takes as nothing to
  // edit.
  Poles.DefinirPoleCourant(ligne != nullptr ? ligne->Pole.Numero : 0);
  if (Composition() != nullptr) ActualiserAffichages(false);
}

void TFicheListePoleDisciplinaire::Suppression() {
  // The question is put through a callback, so SupprimerPoleCourant decides whether to ask and
  // with what text. Any answer other than Yes counts as a refusal.
  const bool fait = SupprimerPoleCourant(Poles, Consultation(), [](const std::string& question) {
    return AfficherMessage(true, question, {}, 1, MDBYes | MDBNo) == mrYes;
  });
  if (fait) Actualiser(1);
}

void TFicheListePoleDisciplinaire::TrierColonnes() {
  const std::uint8_t critere = colonnes::NumeroColonnePole(ListePoleDisciplinaire->GetColonneTri(1));
  // CritereTriPoles returns a reference, so this assignment stores the criterion that the refresh
  // just below and DefinirColonnes read.
  CritereTriPoles() = critere;
  Actualiser(0);
}

// Edits a pole's label, or creates a pole from the creation row. continuer tells whether entry
// goes on, and toucheSortie gets 2 after a forward Tab, 1 after another validation and 0 when the
// label is refused; it is not written when the entry is given up.
void TFicheListePoleDisciplinaire::EditerLibelle(int ligne, bool& continuer, int& toucheSortie) {
  continuer = false;
  TBVSkinListe& l = *ListePoleDisciplinaire;
  // The creation row is the last fixed row, so row 1 when there are 2 fixed rows, and counts as
  // such while the list has the AvecCreation option.
  const bool creation = ligne == l.FixedRows() - 1 && (l.ZoKOptions() & AvecCreation) != 0;
  const TLignePole* rangee = creation ? nullptr : ContenuListePoles.LigneDeRang(RangDeLigne(ligne));
  // A row without a pole behind it opens no editor, and this way out does not refresh the lists
  // either.
  if (!creation && rangee == nullptr) return;
  QString texte = creation ? QString() : QString::fromStdString(rangee->Pole.Libelle);
  TypeToucheDeValidation touche = tvAucune;
  // The editor needs the column where the label is displayed at the moment, which is found from
  // its name.
  const int colonne = l.NumeroColonneAffichee(l.GetRangColonneNommee("ColPoleLibelle"));
  const bool valide = l.ListeInterne() != nullptr &&
                      EditerCelluleTexte(l.ListeInterne(), 0, colonne, ligne, static_cast<int>(LongueurLibellePole), true,
                                         false, nullptr, touche, texte);
  if (valide) {
    toucheSortie = touche == tvTabulationAvant ? 2 : 1;
    continuer = true;
    // Number 0 asks for a new pole and any other renames that one. When the label is refused, the
    // message is shown and the two results set above are taken back, so entry stops on this row.
    if (!ValiderLibellePole(Poles, creation ? 0 : rangee->Pole.Numero, texte.toStdString())) {
      QApplication::beep();
      AfficherMessage(false, TraduireOuCle("FicRessoProfesseurDejaDansListe"), {}, 0, MDBOk);
      toucheSortie = 0;
      continuer = false;
    }
  }
  // Runs after an abandoned entry too. It refills ContenuListePoles, so rangee must not be used
  // after this call.
  flpActualiserListeGenre(*this);
}

// Chooses the coordinator of the current pole. The row received serves to rule out the fixed rows;
// the pole itself comes from the selection.
void TFicheListePoleDisciplinaire::EditerCoordinateur(int ligne, bool& continuer) {
  continuer = false;
  TBVSkinListe& l = *ListePoleDisciplinaire;
  if (ligne < l.FixedRows()) return;  // the creation row opens nothing
  const std::uint32_t pole = Poles.PoleCourant();
  if (pole == 0 || !ServicesListePoles().ChoisirCoordinateur) return;
  const QRect ecran = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->geometry() : QRect();
  // The dialog opens a third of the way across the screen and two thirds down: on 1920 by 1080 the
  // rectangle runs from 640, 720 to 750, 1020. Without a screen the empty QRect gives 0 for both.
  const int gauche = ecran.width() / 3, haut = 2 * ecran.height() / 3;
  const auto choix = ServicesListePoles().ChoisirCoordinateur(LignesChoixCoordinateur(Base, Poles.CoordinateurPole(pole)),
                                                              TRect{gauche, haut, gauche + 110, haut + 300});
  // No value means that the choice was given up: nothing is written or refreshed.
  if (!choix.has_value()) return;
  const TResultatCoordinateur r = AppliquerCoordinateurPole(Base, Poles, pole, *choix);
  // A message appears when nothing was written and a reason came back. The lists are refreshed
  // whether or not the coordinator was accepted.
  if (!r.Ecrit && !r.Refus.empty()) AfficherMessage(false, r.Refus, {}, 0, MDBOk);
  flpActualiserListeGenre(*this);
}

void TFicheListePoleDisciplinaire::PeindreTitre(int colonne, int ligne, TRect& rect) {
  TBVSkinListe& l = *ListePoleDisciplinaire;
  // Titles are drawn on row 0 alone; the creation row is fixed as well and is left to the list.
  if (ligne != 0 || l.ListeInterne() == nullptr || l.ListeInterne()->Canevas() == nullptr) return;
  QPainter& p = *l.ListeInterne()->Canevas();
  const QFont avant = p.font();
  QFont f = avant;
  f.setBold(true);
  // The titles are smaller than the list's text, by 1 with large fonts and by 2 otherwise: a size
  // of 10 becomes 9 or 8, with 1 as the floor.
  const int moins = flpGrandePolice() ? 1 : 2;
  // Qt returns -1 as the point size of a font set in pixels, hence the second branch on the pixel
  // size.
  if (f.pointSize() > 0) f.setPointSize(std::max(1, f.pointSize() - moins));
  else if (f.pixelSize() > 0) f.setPixelSize(std::max(1, f.pixelSize() - moins));
  p.setFont(f);
  const bool libelle = l.GetNomColonneAffichee(colonne + 1) == "ColPoleLibelle";  // grid columns in display order
  DessinerTexteCellule(p, rect, flpMarge, flpDecalage,
                       flpTexte(libelle ? "FicListePoleDisciplinairePole" : "FicListePoleDisciplinaireCoordinateur"), DT_CENTER);
  // The painter belongs to the whole list; the font is put back so that the cells drawn next do
  // not inherit the title's.
  p.setFont(avant);
}

void TFicheListePoleDisciplinaire::Peindre(int colonne, int ligne, TRect& rect) {
  TBVSkinListe& l = *ListePoleDisciplinaire;
  if (l.ListeInterne() == nullptr || l.ListeInterne()->Canevas() == nullptr) return;
  // Fetched again at each painting, so a row whose rank no longer matches a pole draws nothing.
  const TLignePole* rangee = ContenuListePoles.LigneDeRang(RangDeLigne(ligne));
  if (rangee == nullptr) return;
  QString texte;
  // The label comes straight from the row. In the other column the teacher's name is read from the
  // base, and the cell stays empty when the coordinator's rank is 0.
  if (colonne == ColPoleLibelle) texte = QString::fromStdString(rangee->Pole.Libelle);
  else if (rangee->RangCoordinateur != 0) texte = QString::fromStdString(TAccesProfesseurs::GetNom(Base, rangee->Pole.Coordinateur));
  DessinerTexteCellule(*l.ListeInterne()->Canevas(), rect, flpMarge, flpDecalage, texte, 0);
}

void EnregistrerFicheListePoles(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(flpClasse, [base] {
    // The base is asked for when a form is created and not at registration, so the class can be
    // registered before a base is open. Creating a form without a base raises the exception below.
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("liste des pôles sans base ouverte");
    return static_cast<QWidget*>(new TFicheListePoleDisciplinaire(b, ServicesPoles()));
  });
}

// Uses the same constant as the registration; a different name would leave the class registered.
void RetirerFicheListePoles() { RetirerClasseFiche(flpClasse); }

}  // namespace brevanor
