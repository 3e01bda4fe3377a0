/*
 * Shows the groups of the selected teachers or classes in one list and the components of the
 * groups picked there in a second, with a students display hosted below when the mode and features
 * allow it. Entrer fixes the mode and builds the columns, then Actualiser loads Infos from the
 * current selection and resets the group choice. From there control follows the lists: a change in
 * the groups list updates Choix, the components, the button and the students panel, while a change
 * in the components list updates Choix and the students panel. Infos holds the data and Choix the
 * current group and component, which the hosted display reads back through the interfaces this
 * window implements. Painting and hints turn a row into a rank from 1 and look it up in Infos.
 */
#include "ui/displays/FicheGroupesDeRessource.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/establishment/GroupesCours.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_TitreComposantes{"FicheZOK_GroupesDeRessource_RS_TitreComposantes", "Composantes"};

// Pixel heights: the title strip, the gap under it and the message panel. The list under a title
// therefore starts at 22 + 6 = 28.
constexpr int fgdrTitre = 22, fgdrEcartTitre = 6, fgdrMessage = 40;
constexpr int fgdrMarge = 3, fgdrHaut = 2;

QString fgdrTexte(const std::string& t) { return QString::fromStdString(t); }

// Colours come from the list's own set; predefined set 3 stands in when that set is empty, so the
// painters never work with an empty one.
TJeuxCouleurs fgdrJeu(const TZoKCustomList* liste) {
  TJeuxCouleurs jeu;
  TBVSkinListe::JeuxCouleursListe(liste, jeu);
  if (jeu.EstVide()) jeu = JeuCouleursPredefini(3);
  return jeu;
}

TZoKPanel* fgdrPanneau(QWidget* parent, const char* nom) {
  auto* p = new TZoKPanel(parent);
  p->setObjectName(nom);
  p->SetBevelOuter(bvNone);
  return p;
}

}  // namespace

// The context is kept by reference and is already asked for the base inside FormCreate, so it must
// be usable at construction and must outlive the window.
TFicheGroupesDeRessource::TFicheGroupesDeRessource(IContexteGroupesDeRessource& contexte, QWidget* parent)
    : TFormAffichageZOK(parent), Contexte(contexte) {
  FormCreate();
}

TFicheGroupesDeRessource::~TFicheGroupesDeRessource() {
  // FormDestroy: a hosted students display goes to the collector.
  LibererAffichageEleves();
}

void TFicheGroupesDeRessource::FormCreate() {
  setObjectName("FicheGroupesDeRessource");
  resize(600, 400);
  // Created before the resize handler below is installed, because that handler reads Infos->Mode
  // to size the columns.
  Infos = std::make_unique<TInfosAffichageGroupesDeRessource>(Contexte.Base());
  PanelGroupesEtComposantes = fgdrPanneau(this, "PanelGroupesEtComposantes");
  PanelGroupesEtComposantes->OnPreResize = [this] { PanelGroupesEtComposantesPreResize(); };
  PanelMessage = fgdrPanneau(PanelGroupesEtComposantes, "PanelMessage");
  // Teacher mode is only a starting text here; EntreeGroupesEtComposantes sets the caption again
  // from the real mode.
  PanelMessage->Caption = fgdrTexte(MessageSansSelectionGroupes(ModeGroupesProfesseurs));
  PanelMessage->resize(PanelMessage->width(), fgdrMessage);
  SetAlign(PanelMessage, alTop);
  // Builds one titled list and stores its four widgets in the members passed by reference. It
  // serves for both the groups and the components, so the two halves stay built and laid out
  // alike.
  const auto titreEtListe = [this](const char* nomPanneau, const char* nomTitre, const char* nomListe,
                                   const char* nomListeWidget, TZoKPanel*& panneau, TBVSkinPanelTitre*& titre,
                                   TZoKPanel*& panneauListe, TBVSkinListe*& liste) {
    panneau = fgdrPanneau(PanelGroupesEtComposantes, nomPanneau);
    titre = new TBVSkinPanelTitre(panneau);
    titre->setObjectName(nomTitre);
    panneauListe = fgdrPanneau(panneau, nomListe);
    liste = new TBVSkinListe(panneauListe);
    liste->setObjectName(nomListeWidget);
    liste->SetZoKOptions(static_cast<TZoKOptions>(0));
    liste->ListeInterne()->ShowZoKHint = true;
    // The resize handlers run long after this lambda has returned, so they capture plain copies of
    // the pointers rather than anything tied to its parameters.
    TZoKPanel* p = panneau;
    TBVSkinPanelTitre* t = titre;
    TZoKPanel* pl = panneauListe;
    TBVSkinListe* l = liste;
    panneau->OnPreResize = [this, p, t, pl] { DisposerTitreEtListe(p, t, pl); };
    panneauListe->OnPreResize = [pl, l] { l->setGeometry(0, 0, pl->width(), pl->height()); };
  };
  titreEtListe("PanelGroupes", "TitreGroupes", "PanelListeGroupes", "ListeGroupes", PanelGroupes, TitreGroupes,
               PanelListeGroupes, ListeGroupes);
  titreEtListe("PanelComposantes", "TitreComposantes", "PanelListeComposantes", "ListeComposantes", PanelComposantes,
               TitreComposantes, PanelListeComposantes, ListeComposantes);
  TitreGroupes->SetCaption(fgdrTexte(TitreListeGroupes(ModeGroupesProfesseurs)));
  TitreComposantes->SetCaption(fgdrTexte(TexteRessource(RS_TitreComposantes)));
  ListeGroupes->SurSelection = [this](QWidget*) { ProtegerGestionnaire([this] { GererSelectionListeGroupes(); }); };
  ListeComposantes->SurSelection = [this](QWidget*) {
    ProtegerGestionnaire([this] { ListeComposantesSurSelection(); });
  };
  ListeGroupes->SurAccederHint = [this](QWidget*, int colonne, int ligne, std::string&, int&) {
    return ListeGroupesSurAccederHint(colonne, ligne);
  };
  ListeComposantes->SurAccederHint = [this](QWidget*, int colonne, int ligne, std::string&, int&) {
    return ListeComposantesSurAccederHint(colonne, ligne);
  };
  PanelEleves = fgdrPanneau(PanelGroupesEtComposantes, "PanelEleves");
  BoutonIdentifierGroupes = new TBVbsSkinButton(PanelGroupesEtComposantes);
  BoutonIdentifierGroupes->setObjectName("BoutonIdentifierGroupes");
  BoutonIdentifierGroupes->SetCaption(fgdrTexte(TraduireOuCle("FicAffGroupeEtComposanteIdentifierGroupesSelec")));
  // Stays disabled until GererSelectionListeGroupes finds a selection that can be identified.
  BoutonIdentifierGroupes->SetEnabled(false);
  BoutonIdentifierGroupes->OnClick = [this](QWidget*) {
    ProtegerGestionnaire([this] { BoutonIdentifierGroupesClick(); });
  };
  // Both start hidden: EntreeGroupesEtComposantes shows the main panel, GererPanelEleves the
  // students panel.
  PanelEleves->hide();
  PanelGroupesEtComposantes->hide();
}

// Each cast selects the base subobject whose address goes into the untyped pointer; storing plain
// "this" could hand the caller the wrong one. IInterface is answered through
// IAffichageContainerEleve. No reference is counted, so a caller must not keep the pointer beyond
// the window's life.
std::int32_t TFicheGroupesDeRessource::QueryInterface(const TGUID& iid, void** obj) {
  if (iid == IAffichageContainerEleveComposante::IID) {
    *obj = static_cast<IAffichageContainerEleveComposante*>(this);
    return S_OK;
  }
  if (iid == IAffichageContainerEleve::IID || iid == IInterface::IID) {
    *obj = static_cast<IAffichageContainerEleve*>(this);
    return S_OK;
  }
  *obj = nullptr;
  return E_NOINTERFACE;
}

// Group 0 means that no group is current: both outputs are still written, but the result is false.
bool TFicheGroupesDeRessource::RessourceDesignee(std::uint32_t& ressource, std::uint8_t& genre) {
  ressource = Choix.GroupeCourant;
  genre = static_cast<std::uint8_t>(GenreContainer());
  return ressource != 0;
}

// --- Entry and exit ---------------------------------------------------------------------------

void TFicheGroupesDeRessource::Entrer() {
  // Must precede the refresh, which depends on the mode chosen here and fills lists whose columns
  // are built here.
  EntreeGroupesEtComposantes();
  Actualiser(0);
}

void TFicheGroupesDeRessource::Sortir() { SortieGroupesEtComposantes(); }

void TFicheGroupesDeRessource::EntreeGroupesEtComposantes() {
  Infos->SetMode(ModeGroupesDeListe(Contexte.GenreListe(), Infos->Mode));
  ConstruireColonnes();
  const std::uint8_t mode = Infos->Mode;
  TitreGroupes->SetCaption(fgdrTexte(TitreListeGroupes(mode)));
  PanelMessage->Caption = fgdrTexte(MessageSansSelectionGroupes(mode));
  PanelMessage->update();
  // A selection is assumed at this point; Actualiser decides again with the actual one.
  BoutonIdentifierGroupes->setVisible(IdentificationVisible(mode, Contexte.ManipGroupes(), true));
  PanelGroupesEtComposantes->show();
}

// Releases the students display, so a later entry creates a new one, and shows again the inner
// panels that a refresh without selection may have hidden. They remain out of sight because the
// main panel is hidden.
void TFicheGroupesDeRessource::SortieGroupesEtComposantes() {
  LibererAffichageEleves();
  PanelGroupesEtComposantes->hide();
  PanelMessage->hide();
  PanelGroupes->show();
  PanelComposantes->show();
}

void TFicheGroupesDeRessource::ConstruireColonnes() {
  const std::uint8_t mode = Infos->Mode;
  const bool code = Contexte.GestionCodeMatiere();
  // Several groups can be selected only in class mode, where two of them can be identified; the
  // other modes get no list option.
  ListeGroupes->SetZoKOptions(static_cast<TZoKOptions>(mode == ModeGroupesClasses ? AvecMultiSelec : 0));
  const auto construire = [this](TBVSkinListe* liste, const std::vector<TColonneGroupesDeRessource>& colonnes,
                                 bool groupes) {
    liste->SetObjetAssocie(Infos.get());
    liste->ViderSelection();
    liste->SupprimerColonnes();
    // The widths given here are provisional: the AjusterColonnes methods replace them by column
    // name at each layout. The callbacks copy the groupes flag, as they are called after this
    // method has ended.
    for (const TColonneGroupesDeRessource& c : colonnes) {
      const auto cellule = [this, groupes](TZoKCustomList* l, int col, int r, TListZoKDrawState e, TRect& rect) {
        if (groupes)
          PeindreGroupe(l, col, r, e, rect);
        else
          PeindreComposante(l, col, r, e, rect);
      };
      const auto titre = [this, groupes](TZoKCustomList* l, int col, int, TListZoKDrawState e, TRect& rect) {
        PeindreTitre(l, col, e, rect, groupes);
      };
      liste->AjouterColonne(c.Nom, c.Largeur, TexteRessource(*c.Aide), {}, cellule, {}, titre);
    }
  };
  construire(ListeGroupes, ColonnesGroupesDeRessource(mode, code), true);
  construire(ListeComposantes, ColonnesComposantesDeGroupes(), false);
}

// --- Refresh ----------------------------------------------------------------------------------

void TFicheGroupesDeRessource::Actualiser(std::uint8_t) {
  TNetBase* base = Contexte.Base();
  const std::uint8_t genre = Contexte.GenreListe();
  const std::uint32_t n = Contexte.NombreElementsSelectionnes(genre);
  std::vector<std::uint32_t> elements;
  // The elements are positions in the selection, from 0 to n - 1, not resource numbers; the first
  // callback below turns each into a genre and a number.
  for (std::uint32_t i = 0; i < n; ++i) elements.push_back(i);
  // The main window's period counts only in teacher mode; the other modes use the whole year.
  const std::uint32_t periode =
      Infos->Mode == ModeGroupesProfesseurs ? Contexte.PeriodeChoisie() : TPeriode::NumeroAnneeComplete(base);
  Infos->Remplir(
      elements,
      [this, genre](std::uint32_t element, std::uint8_t& g, std::uint32_t& numero) {
        return Contexte.RessourceElementAffichage(genre, element, g, numero);
      },
      periode,
      [this](const std::string& texte, const std::function<void()>& travail) {
        Contexte.ExecuterAvecPatience(texte, travail);
      });
  // Set before ActualiserGroupes, which chooses the title from this count.
  NombreSelectionnes = elements.size();
  const bool avecSelection = !elements.empty();
  ActualiserGroupes();
  PanelGroupes->setVisible(avecSelection);
  PanelComposantes->setVisible(avecSelection);
  BoutonIdentifierGroupes->setVisible(IdentificationVisible(Infos->Mode, Contexte.ManipGroupes(), avecSelection));
  PanelMessage->setVisible(!avecSelection);
  // ActualiserGroupes has just cleared the selection, so this recomputes Choix from no rank, hides
  // the components panel and brings the button and students panel in line with the new data.
  // Without it they would still reflect groups of the previous load.
  GererSelectionListeGroupes();
}

void TFicheGroupesDeRessource::ActualiserGroupes() {
  ListeGroupes->InitialiserLignes(static_cast<int>(Infos->NombreGroupes()), 2, 0);
  ListeGroupes->ViderSelection();
  // Lays the window out again now that the rows are set, since the panel places depend on the
  // widths the lists report.
  PanelGroupesEtComposantesPreResize();
  std::string nom;
  // A name goes into the title only for a single selected resource. With several, or when the
  // lookup fails, it stays empty and the title function gets just the mode and the count.
  if (NombreSelectionnes == 1) {
    std::uint8_t g = 0;
    std::uint32_t numero = 0;
    if (Contexte.RessourceElementAffichage(Contexte.GenreListe(), 0, g, numero))
      nom = NomRessourceGroupes(Contexte.Base(), g, numero, Contexte.FormatNomPartie());
  }
  TitreGroupes->SetCaption(fgdrTexte(TitreGroupesDeRessource(Infos->Mode, NombreSelectionnes, nom)));
  ListeGroupes->Invalidate();
}

// Call it after Choix.ChoisirGroupes has worked on Infos, as the row count is read from there.
void TFicheGroupesDeRessource::ActualiserComposantes() {
  ListeComposantes->InitialiserLignes(static_cast<int>(Infos->NombreComposantes()), 2, 0);
  ListeComposantes->Invalidate();
}

// Fixed title rows come first in the list, and 0 stands for "no item". With one fixed row, row 3
// gives 3 - 1 + 1 = 3 and row 0 gives 0; with two, row 4 gives 3 and row 1 gives 0.
std::uint32_t TFicheGroupesDeRessource::RangDeLigne(const TBVSkinListe* liste, int ligne) {
  const int rang = ligne - liste->FixedRows() + 1;
  return rang > 0 ? static_cast<std::uint32_t>(rang) : 0;
}

// Inverse of RangDeLigne for ranks from 1: with two fixed rows, rank 3 gives 3 + 2 - 1 = 4. Rank 0
// has no row of its own and would land just before the first item.
int TFicheGroupesDeRessource::LigneDeRang(const TBVSkinListe* liste, std::uint32_t rang) {
  return static_cast<int>(rang) + liste->FixedRows() - 1;
}

// Selected rows are counted from 1, and those in the fixed area are dropped, so the result may be
// shorter than the list's own count, or empty.
std::vector<std::uint32_t> TFicheGroupesDeRessource::Rangs(const TBVSkinListe* liste) const {
  std::vector<std::uint32_t> rangs;
  const int n = liste->NombreLignesSelectionnees();
  for (int i = 1; i <= n; ++i) {
    const std::uint32_t r = RangDeLigne(liste, static_cast<int>(liste->LigneSelectionnee(i)));
    if (r != 0) rangs.push_back(r);
  }
  return rangs;
}

void TFicheGroupesDeRessource::GererSelectionListeGroupes() {
  // Selected component rows belong to the groups chosen before, so they are cleared before the
  // choice changes.
  ListeComposantes->ViderSelection();
  const std::vector<std::uint32_t> rangs = Rangs(ListeGroupes);
  // Has to come before the components are refreshed and before GererPanelEleves, since both depend
  // on the new choice.
  Choix.ChoisirGroupes(*Infos, rangs);
  if (!rangs.empty()) {
    ActualiserComposantes();
    PanelComposantes->show();
  } else {
    PanelComposantes->hide();
  }
  BoutonIdentifierGroupes->SetEnabled(
      IdentificationActive(ListeGroupes->NombreLignesSelectionnees(), Contexte.ModeConsultation()));
  ListeGroupes->Invalidate();
  // Last, because the hosted display asks this window for its current group and component, which
  // must already be up to date.
  GererPanelEleves();
}

void TFicheGroupesDeRessource::ListeComposantesSurSelection() {
  // Updates Choix first, so that the students display, refreshed next, can read the new component
  // from it.
  Choix.ChoisirComposante(*Infos, Rangs(ListeComposantes));
  GererPanelEleves();
}

// Three outcomes: hosting is not allowed, so the display is released; one exists, so it is resized
// and refreshed; none exists, so one is requested. If the application returns none, the panel is
// still shown, without a display in it, and the next call tries again.
void TFicheGroupesDeRessource::GererPanelEleves() {
  if (!ElevesHeberges(Infos->Mode, Contexte.GestionEleves(), Contexte.VieScolaire(),
                      ListeGroupes->NombreLignesSelectionnees())) {
    PanelEleves->hide();
    LibererAffichageEleves();
    return;
  }
  if (FicheEleves) {
    FicheEleves->resize(PanelEleves->size());
    FicheEleves->Actualiser(1);
  } else if (TFicheAffEleves* f = Contexte.CreerAffichageEleves()) {
    FicheEleves = f;
    // Connects the display to this window before it is hosted, so its provider is known from then
    // on.
    f->Fournisseur = this;
    f->SetAvecCreation(false);
    f->SetAvecSuppression(false);
    // Laid out at the host's size: the display places its panels in its own size.
    f->resize(PanelEleves->size());
    f->Heberger(PanelEleves);
    if (QWidget* c = f->ControlePrincipal()) SetAlign(c, alClient);
  }
  PanelEleves->show();
}

// Does nothing without a hosted display, so exit, destruction and a disallowed selection can each
// call it freely.
void TFicheGroupesDeRessource::LibererAffichageEleves() {
  if (!FicheEleves) return;
  TFicheAffEleves* f = FicheEleves;
  // Cleared before Reinitialiser: should that call lead back into this window, no hosted display
  // is found and the release is not started twice.
  FicheEleves = nullptr;
  f->Reinitialiser();
  // The collector frees it once the current handler has returned.
  f->deleteLater();
}

void TFicheGroupesDeRessource::BoutonIdentifierGroupesClick() {
  std::uint32_t a = 0, b = 0;
  // Never in consultation, whatever clicks.
  if (Contexte.ModeConsultation()) return;
  // Fills a and b with the two groups; when the selected ranks do not give such a pair, nothing
  // happens.
  if (!TChoixGroupesDeRessource::GroupesAIdentifier(*Infos, Rangs(ListeGroupes), a, b)) return;
  // It asks, acts and reports by itself.
  (void)IdentifierDeuxGroupes(Contexte.Base(), a, b, TypeDomaineHebdomadaire::AnneeEntiere());
}

// The list passes columns from 0 while names are looked up from 1, hence the + 1. Columns here
// vary with the mode and the subject code setting, so the hint goes by the displayed name; the
// components list has a fixed set and goes by position. A title row gives rank 0.
QString TFicheGroupesDeRessource::ListeGroupesSurAccederHint(int colonne, int ligne) const {
  return fgdrTexte(
      AideGroupeDeRessource(*Infos, ListeGroupes->GetNomColonneAffichee(colonne + 1), RangDeLigne(ListeGroupes, ligne)));
}

QString TFicheGroupesDeRessource::ListeComposantesSurAccederHint(int colonne, int ligne) const {
  return fgdrTexte(AideComposanteDeGroupe(*Infos, colonne + 1, RangDeLigne(ListeComposantes, ligne)));
}

// Only the width is set; the height stays as the caller gave it.
void TFicheGroupesDeRessource::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  taille.setWidth(TaillesGroupesDeRessource(disposition.NiveauLargeur).LargeurFenetre);
}

// --- Painting ---------------------------------------------------------------------------------

void TFicheGroupesDeRessource::PeindreTitre(TZoKCustomList* liste, int colonne, TListZoKDrawState, TRect& rect,
                                            bool groupes) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  p->save();
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  p->setPen(VersQColor(liste->CouleurTexteFixe()));
  // The subject code setting matters for the groups titles only, as it changes which columns that
  // list has.
  const std::string texte =
      groupes ? TitreColonneGroupes(colonne, Contexte.GestionCodeMatiere()) : TitreColonneComposantes(colonne);
  DessinerTexteCelluleSansFond(*p, rect, fgdrMarge, fgdrHaut, fgdrTexte(texte), DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  p->restore();
}

// Draws one cell from the group at the row's rank; a row without a group is left undrawn. The
// painter's state is saved and restored so that bold, pen and brush do not leak into the next
// cell.
void TFicheGroupesDeRessource::PeindreGroupe(TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState etat,
                                             TRect& rect) {
  QPainter* p = liste->Canevas();
  TypeAffichageGroupeDeRessource g;
  const std::uint32_t rang = RangDeLigne(ListeGroupes, ligne);
  if (p == nullptr || !Infos->GroupeDeRang(rang, g)) return;
  const bool selectionne = (etat & gdSelected) != 0;
  const TJeuxCouleurs jeu = fgdrJeu(liste);
  p->save();
  QFont f = p->font();
  f.setBold(Infos->GroupeCommunALaSelection(rang));
  p->setFont(f);
  // White when selected and black otherwise is just the default handed to the colour rule, which
  // also receives the group and the colour set.
  p->setPen(VersQColor(CouleurTexteLigneGroupe(g, selectionne ? TColor{0xFFFFFF} : TColor{0}, jeu, selectionne)));
  p->setBrush(VersQColor(CouleurFondLigneGroupe(g, liste->CouleurSelection(), jeu, selectionne)));
  const std::string nom = ListeGroupes->GetNomColonneAffichee(colonne + 1);
  // Columns are named by one digit that tells which text to show, independent of the column's
  // position: "3" gives '3' - '0' = 3. An empty or longer name gives 0.
  const int numero = nom.size() == 1 ? nom[0] - '0' : 0;
  DessinerTexteCellule(*p, rect, fgdrMarge, fgdrHaut, fgdrTexte(TexteGroupeDeRessource(g, numero)),
                       DT_SINGLELINE | DT_NOPREFIX);
  p->restore();
}

// Same scheme as PeindreGroupe, with ranks and column names taken from the components list.
void TFicheGroupesDeRessource::PeindreComposante(TZoKCustomList* liste, int colonne, int ligne,
                                                 TListZoKDrawState etat, TRect& rect) {
  QPainter* p = liste->Canevas();
  TypeAffichageComposantesDeGroupe c;
  const std::uint32_t rang = RangDeLigne(ListeComposantes, ligne);
  if (p == nullptr || !Infos->ComposanteDeRang(rang, c)) return;
  const bool selectionne = (etat & gdSelected) != 0;
  const TJeuxCouleurs jeu = fgdrJeu(liste);
  p->save();
  QFont f = p->font();
  f.setBold(Infos->ComposanteEstLaSelection(rang));
  p->setFont(f);
  p->setPen(VersQColor(CouleurTexteLigneComposante(c, selectionne ? TColor{0xFFFFFF} : TColor{0}, jeu, selectionne)));
  p->setBrush(VersQColor(CouleurFondLigneComposante(c, liste->CouleurSelection(), jeu, selectionne)));
  const std::string nom = ListeComposantes->GetNomColonneAffichee(colonne + 1);
  const int numero = nom.size() == 1 ? nom[0] - '0' : 0;
  // The text also needs Infos, not just the component. Column 4 is the one aligned to the right.
  DessinerTexteCellule(*p, rect, fgdrMarge, fgdrHaut, fgdrTexte(TexteComposanteDeGroupe(*Infos, c, numero)),
                       DT_SINGLELINE | DT_NOPREFIX | (numero == 4 ? DT_RIGHT : 0));
  p->restore();
}

// --- Layout -----------------------------------------------------------------------------------

void TFicheGroupesDeRessource::AjusterColonnesGroupes() {
  // Visibility is asked relative to the parent panel, because isVisible would be false whenever an
  // ancestor is hidden, and the list would then stay hidden after the last line. Hiding it
  // meanwhile avoids showing each intermediate width.
  const bool visible = ListeGroupes->isVisibleTo(PanelListeGroupes);
  ListeGroupes->hide();
  // A size of 0 or less is raised to 1, as a font needs a positive size. The font is set on both
  // the skinned list and its inner list.
  const QFont police = PoliceKit(QStringLiteral("Arial"), std::max(1, Disposition.TaillePolice));
  ListeGroupes->setFont(police);
  ListeGroupes->ListeInterne()->setFont(police);
  const std::vector<int> l =
      LargeursColonnesGroupes(Infos->Mode, Contexte.GestionCodeMatiere(), Disposition.NiveauLargeur);
  const std::vector<TColonneGroupesDeRessource> c = ColonnesGroupesDeRessource(Infos->Mode, Contexte.GestionCodeMatiere());
  // Widths and columns are paired by position, up to the shorter of the two, then applied by name.
  // Both must therefore come from the same mode and subject code setting.
  for (std::size_t i = 0; i < l.size() && i < c.size(); ++i) ListeGroupes->SetLargeurColonneNommee(c[i].Nom, l[i]);
  ListeGroupes->ListeInterne()->SetDefaultRowHeight(Disposition.HauteurLigne);
  ListeGroupes->setVisible(visible);
}

void TFicheGroupesDeRessource::AjusterColonnesComposantes() {
  // Same order as for the groups: note the visibility, hide, set fonts, widths and row height,
  // then restore. These columns depend on neither mode nor subject codes.
  const bool visible = ListeComposantes->isVisibleTo(PanelListeComposantes);
  ListeComposantes->hide();
  const QFont police = PoliceKit(QStringLiteral("Arial"), std::max(1, Disposition.TaillePolice));
  ListeComposantes->setFont(police);
  ListeComposantes->ListeInterne()->setFont(police);
  const std::vector<int> l = LargeursColonnesComposantes(Disposition.NiveauLargeur);
  const std::vector<TColonneGroupesDeRessource> c = ColonnesComposantesDeGroupes();
  for (std::size_t i = 0; i < l.size() && i < c.size(); ++i) ListeComposantes->SetLargeurColonneNommee(c[i].Nom, l[i]);
  ListeComposantes->ListeInterne()->SetDefaultRowHeight(Disposition.HauteurLigne);
  ListeComposantes->setVisible(visible);
}

void TFicheGroupesDeRessource::PanelGroupesEtComposantesPreResize() {
  // Columns are sized first, because the widths the lists report below are what the panels are
  // divided by.
  AjusterColonnesGroupes();
  AjusterColonnesComposantes();
  const int largeur = PanelGroupesEtComposantes->width(), hauteur = PanelGroupesEtComposantes->height();
  // Room for students depends on the two features alone, not on the mode or the selection, so
  // picking a group does not change this condition.
  const bool eleves = Contexte.GestionEleves() && Contexte.VieScolaire();
  const TDispositionGroupesDeRessource d = DisposerGroupesDeRessource(
      ListeGroupes->LargeurNecessaire(), ListeComposantes->LargeurNecessaire(), largeur, hauteur, hauteur, eleves);
  PanelGroupes->setGeometry(VersQRect(d.Groupes));
  BoutonIdentifierGroupes->setGeometry(VersQRect(d.Bouton));
  PanelComposantes->setGeometry(VersQRect(d.Composantes));
  if (!eleves) return;
  // Placed before the hosted display is checked, since that display copies this panel's size. It
  // is refreshed only if the size differs, which spares a reload on layouts that leave it
  // unchanged.
  PanelEleves->setGeometry(VersQRect(d.Eleves));
  // The hosted display lays its panels out in its own size.
  if (FicheEleves && FicheEleves->size() != PanelEleves->size()) {
    FicheEleves->resize(PanelEleves->size());
    FicheEleves->Actualiser(1);
  }
}

void TFicheGroupesDeRessource::DisposerTitreEtListe(TZoKPanel* panneau, TBVSkinPanelTitre* titre,
                                                    TZoKPanel* panneauListe) {
  titre->setGeometry(0, 0, panneau->width(), fgdrTitre);
  const int haut = fgdrTitre + fgdrEcartTitre;
  // A panel 100 high gives a list of 100 - 28 = 72; one 20 high gives 0 instead of -8.
  panneauListe->setGeometry(0, haut, panneau->width(), std::max(0, panneau->height() - haut));
}

// Resizing the main panel is what sets off the inner layout, through its OnPreResize handler. Once
// the panel sits under another parent, its size is left alone here.
void TFicheGroupesDeRessource::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  // Not hosted: the main panel fills the window.
  if (PanelGroupesEtComposantes->parentWidget() == this) PanelGroupesEtComposantes->setGeometry(0, 0, width(), height());
}

}  // namespace brevanor
