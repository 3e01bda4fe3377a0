// The meetings of a teacher or a guardian still to place, and "Tout placer".
#include "meetings/ui/meetings/FicheRencontresNonPlacees.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "app/application/ApplicationClientServeur.h"
#include "kernel/Traduire.h"
#include "meetings/parentmeetings/CalculateurRencontres.h"
#include "meetings/ui/councils/PeintresListesSessions.h"
#include "meetings/ui/meetings/FicheGrilleRencontre.h"
#include "meetings/ui/meetings/FicheListeSessionRencontre.h"
#include "meetings/ui/meetings/FicheRencontre.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/ListeRencontres.h"
#include "model/meetings/SelectionRencontres.h"
#include "netbase/NetBase.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "ui/displays/BasesProgramme.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ElargissementColonnes.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Patience.h"
#include "ui/kit/windows/PatienceSkin.h"

namespace brevanor {

namespace {

// The title and button heights are used twice, by Disposer to lay the page out and by Actualiser
// to compute the unfolded height, so both follow a change here. The row height also feeds
// HauteurListe.
constexpr int frnpHauteurTitre = 20, frnpHauteurBoutons = 25, frnpHauteurLigne = 19;

// The columns by teacher grid ("2" left out) and otherwise.
const TColonneListeConseils frnpColonnes[] = {
    {"1", 45, "", "FicRencontreNonPlaceDuree", true},
    {"2", 101, "", "FicRencontreNonPlaceProfesseur", false},
    {"3", 101, "", "FicRencontreNonPlaceEleve", false},
    {"4", 101, "", "FicRencontreNonPlaceResponsable", false},
    {"5", 101, "", "FicRencontreNonPlaceMatiere", false},
};
// Must equal the number of entries in frnpColonnes: the title painter and the lookup by column
// name receive the array as a bare pointer with this length.
constexpr int frnpNombreColonnes = 5;

QString frnpTexte(const std::string& t) { return QString::fromStdString(t); }

// The page hosted under the meeting list, which follows the meeting grid's person.
TFicheRencontresNonPlacees* frnpHebergee = nullptr;

// The meeting grid of the open grid display; nil without one.
TGrilleRencontre* frnpGrille() {
  // Null comes back when no grid display is found, when it has no grid, or when its grid is not a
  // TGrilleRencontre (the dynamic_cast yields null). Callers test the result before using it.
  TInterfaceurAffGrilleRencontre* i = nullptr;
  return TrouverInterfaceurAffGrilleRencontre(i) && i != nullptr ? dynamic_cast<TGrilleRencontre*>(i->Grille())
                                                                 : nullptr;
}

// Connects the "Tout placer" run to the program: leave to start, automatic tasks and the waiting
// window go to Operation, the placing goes to the base's scheduler, and the outcome is written to
// the shared meeting context, the card and the grid. The base and the services are held without
// ownership and must outlive this object.
class TServicesPlacementRencontresProgramme : public IServicesPlacementRencontres {
 public:
  TServicesPlacementRencontresProgramme(TNetBase* base, IServicesRencontres& services)
      : Base(base), Services(services) {}
  bool PeutDemarrer() override { return Operation.PeutDemarrer(); }
  void SuspendreTachesAutomatiques(bool suspendre) override { Operation.SuspendreTachesAutomatiques(suspendre); }
  void Attente(bool montree, const std::string& texte) override { Operation.Attente(montree, texte); }
  void Calculer(std::uint32_t session, IProgressionCalculRencontres& progression) override {
    TCalculateurRencontres* c = CalculateurRencontres(Base);
    if (c == nullptr) return;
    // The run lets the messages through between its steps, "Arrêter" among them.
    const std::function<void()> avant = c->TraiterMessagesEnAttente;
    // Replaces the scheduler's message hook for this run; the previous one was copied just before
    // so that it can be put back.
    c->TraiterMessagesEnAttente = [] { brevanor::TraiterMessagesEnAttente(); };
    // The destructor restores the hook on every way out of the function, including an exception
    // thrown by the scheduler, which TFicheRencontresNonPlacees::Calculer catches further up. A
    // plain assignment after the call would be skipped in that case.
    struct TRetour {
      TCalculateurRencontres* C;
      std::function<void()> Avant;
      ~TRetour() { C->TraiterMessagesEnAttente = Avant; }
    } retour{c, avant};
    c->PlacerRencontres(session, &progression);
  }
  void Actualiser(const std::vector<std::uint32_t>& placees) override {
    // May be null when no meeting grid is open; the context, selection and card are still updated
    // then, and the two grid steps are skipped.
    TGrilleRencontre* g = frnpGrille();
    if (g != nullptr) g->MasquerBlocsFlottants();
    TContexteRencontres& c = ContexteRencontres(Base);
    // The card's contents are emptied for the current session and refilled before Reconstruire,
    // which reads them. Called later, this would leave the card showing the previous meetings.
    c.ContenuFicheRencontre.Reinitialiser(Base, SessionRencontreCourante(Base));
    for (const std::uint32_t n : placees) (void)c.ContenuFicheRencontre.Ajouter(Base, n);
    DefinirSelectionRencontres(Base, placees);
    // With nothing placed the card is rebuilt without being asked to appear, so it stays hidden
    // unless it was already visible.
    FicheRencontreProgramme().Reconstruire(Base, !placees.empty());
    if (g != nullptr) g->ReconstruireJournees();
    Services.ActualiserAffichages();
  }
  void TraiterMessages() override { brevanor::TraiterMessagesEnAttente(); }

 private:
  TNetBase* Base;
  IServicesRencontres& Services;
  TOperationProgramme Operation;
};

}  // namespace

std::unique_ptr<IServicesPlacementRencontres> CreerServicesPlacementRencontresProgramme(TNetBase* base,
                                                                                        IServicesRencontres& services) {
  return std::make_unique<TServicesPlacementRencontresProgramme>(base, services);
}

// Members are initialised in the order the header declares them, and each control takes an earlier
// one as its parent (page, tab, panel, then the panel's children). Reordering those declarations
// would hand an uninitialised pointer to a child.
TFicheRencontresNonPlacees::TFicheRencontresNonPlacees(TNetBase* base, IServicesRencontres* services, QWidget* parent)
    : QWidget(parent),
      PageNonPlaces(new TBVbsSkinPageControlPopup(this)),
      OngletNonPlaces(new TBVbsSkinTabSheet(PageNonPlaces)),
      PanelPere(new TBVSkinPanel(OngletNonPlaces)),
      PanelTitre(new TBVSkinPanelTitre(PanelPere)),
      ListeRctNP(new TBVSkinListe(PanelPere)),
      PanelBouton(new TBVSkinPanel(PanelPere)),
      BtnArreter(new TBVbsSkinButton(PanelBouton)),
      BtnCalculer(new TBVbsSkinButton(PanelBouton)),
      Base(base) {
  // Services created here are owned through ServicesKit; services passed by the caller are merely
  // borrowed and must live as long as this window.
  if (services == nullptr) {
    ServicesKit = CreerServicesRencontresKit(base);
    services = ServicesKit.get();
  }
  Services = services;
  ServicesPlacement = CreerServicesPlacementRencontresProgramme(base, *services);
  PanelPere->BevelOuter = bvNone;
  PanelBouton->BevelOuter = bvNone;
  PanelPere->OnPreResize = [this] { Disposer(); };
  PanelTitre->SetTypeTitre(TT_Principal);
  PanelTitre->SetCaption(frnpTexte(TraduireOuCle("FicRencontreNonPlaceTitre")));
  BtnArreter->SetCaption(frnpTexte(TraduireOuCle("FicRencontreNonPlaceArreter")));
  BtnCalculer->SetCaption(frnpTexte(TraduireOuCle("FicRencontreNonPlaceToutPlacer")));
  BtnArreter->OnClick = [this](QWidget*) { Arreter(); };
  BtnCalculer->OnClick = [this](QWidget*) { Calculer(); };
  TBVSkinListe& l = *ListeRctNP;
  if (TZoKStringList* interne = l.ListeInterne()) interne->SetDefaultRowHeight(frnpHauteurLigne);
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  // Both notifications lead to LigneChoisie, which reads the selection again from the list and so
  // needs no argument.
  l.SurSelection = [this](QWidget*) { LigneChoisie(); };
  l.SurModification = [this](QWidget*) { LigneChoisie(); };
  // A row pressed and dragged shows a yellow ghost; a failed meeting's guardians cell tells
  // there why the solver could not place it. Dropped anywhere, it changes nothing.
  l.SurAccederCouleursFantome = [](QWidget*, TColor& fond, TColor& texte) {
    fond = CouleurFondFantomeNonPlacees;
    texte = CouleurTexteFantomeNonPlacees;
  };
  l.SurAccederInfoFantome = [this](QWidget*, int colonne, int ligne) { return TexteFantome(colonne, ligne); };
  // The tab is watched for its resizes, so that eventFilter can stretch PanelPere over it.
  OngletNonPlaces->installEventFilter(this);
  // Folding or unfolding is recorded for the whole group, where Actualiser finds it again through
  // OngletRencontresNonPlacees; then the host, if it listens, adjusts its layout.
  PageNonPlaces->SurDeploiement = [this](QWidget*) {
    DefinirRencontresNonPlaceesDeployees(GroupeDeploiement, PageNonPlaces->Deploye());
    if (SurHauteurPage) SurHauteurPage();
  };
  // This already fills the list, through SuivreGrille, DefinirRessource and Actualiser. Services
  // must therefore be set beforehand, since Boutons calls Services->Consultation() on the way.
  DefinirColonnes();
  BtnArreter->setEnabled(false);
  PageNonPlaces->FinChargement();
  resize(480, 200);
  PageNonPlaces->setGeometry(0, 0, 480, 200);
  Actualiser();
}

TFicheRencontresNonPlacees::~TFicheRencontresNonPlacees() {
  // Without this, the next SuivreGrilleRencontresNonPlacees would call a destroyed window. The
  // test keeps another hosted page registered.
  if (frnpHebergee == this) frnpHebergee = nullptr;
}

// Does nothing while no page is hosted, so callers need not check.
void SuivreGrilleRencontresNonPlacees() {
  if (frnpHebergee != nullptr) frnpHebergee->SuivreGrille();
}

void TFicheRencontresNonPlacees::DefinirColonnes() {
  TBVSkinListe& l = *ListeRctNP;
  // Hidden while the columns are removed and added again, and shown once they are complete.
  l.hide();
  l.SupprimerColonnes();
  l.SetFixedRows(1);
  // Rows are selected one at a time, and pressed to drag their ghost; no cell is edited.
  l.SetZoKOptions(AvecSuppression | AvecModification);
  // In the grid of type 2 the column "2" is left out, which leaves four columns. The type is read
  // when the columns are built, so a change of type shows after another call to DefinirColonnes.
  const bool parProfesseur = ContexteRencontres(Base).TypeGrilleRencontreCourant == 2;
  const TPeintreCellule titre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreTitreListeSessions(ListeRctNP, frnpColonnes, frnpNombreColonnes, c, r, rect);
  };
  for (const TColonneListeConseils& c : frnpColonnes) {
    // The string_view compares the characters; comparing the two char pointers would compare
    // addresses.
    if (parProfesseur && std::string_view(c.Nom) == "2") continue;
    // Capturing the bare pointer in the painter is enough: it refers to a string literal, which
    // lives as long as the program.
    const char* nom = c.Nom;
    l.AjouterColonne(nom, c.Largeur, {}, {},
                     [this, nom](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
                       PeindreCellule(nom, r, rect);
                     },
                     {}, titre);
  }
  l.show();
  // Ends with a full refresh, because the rebuilt columns need their rows again.
  SuivreGrille();
}

void TFicheRencontresNonPlacees::SuivreGrille() {
  // The resource of the open meeting grid: its first one, else its second.
  if (const TGrilleRencontre* g = frnpGrille())
    DefinirRessource(g->Genre(), g->Ressource1() != 0 ? g->Ressource1() : g->Ressource2());
  else
    DefinirRessource(0, 0);
}

void TFicheRencontresNonPlacees::PeindreCellule(const char* colonne, int ligne, TRect& rect) {
  // List rows count the title row, ranks in Listees do not: with one fixed row, row 1 is rank 0
  // and row 3 is rank 2. The title row gives -1 and is rejected below.
  const int rang = ligne - ListeRctNP->FixedRows();
  const TColonneListeConseils* c = ColonneNommee(frnpColonnes, frnpNombreColonnes, colonne);
  QPainter* p = ListeRctNP->ListeInterne() != nullptr ? ListeRctNP->ListeInterne()->Canevas() : nullptr;
  if (p == nullptr || c == nullptr || rang < 0 || rang >= static_cast<int>(Listees.size())) return;
  const std::uint32_t n = Listees[static_cast<std::size_t>(rang)];
  bool selectionnee = false;
  // Selected rows are numbered from 1, hence the loop from 1 up to and including the count.
  for (int k = 1; k <= ListeRctNP->NombreLignesSelectionnees(); ++k)
    selectionnee = selectionnee || ListeRctNP->LigneSelectionnee(k) == ligne;
  // The canvas is shared by the cells, so the pen is saved here and restored after the text;
  // otherwise one meeting's state colour would carry over to whatever is painted next.
  const QPen avant = p->pen();
  TypeRencontre r;
  // A selected row keeps the pen it was given, and its meeting is not read at all. When the
  // reading fails the text is also drawn with the current pen.
  if (!selectionnee && TRencontre::LireArticle(Base, n, r))
    p->setPen(VersQColor(CouleurTexteEtatRencontre(r.Etat, ModeDaltonien())));
  PeindreTexteListeSessions(ListeRctNP, *c, TexteRencontreNonPlacee(Base, n, colonne), rect);
  p->setPen(avant);
}

QString TFicheRencontresNonPlacees::TexteFantome(int colonne, int ligne) {
  const int rang = ligne - ListeRctNP->FixedRows();
  if (rang < 0 || rang >= static_cast<int>(Listees.size())) return {};
  // The column received counts from 0 while GetNomColonneAffichee is given a number from 1, hence
  // the + 1. Asking for the displayed column's name keeps the result right when column "2" is
  // absent.
  const TFantomeRencontreNonPlacee f = FantomeRencontreNonPlacee(
      Base, Listees[static_cast<std::size_t>(rang)], ListeRctNP->GetNomColonneAffichee(colonne + 1));
  if (!f.Raison) return {};
  // The reason on a taller ghost; the list's own hint put away meanwhile.
  if (TContexteKit* k = ContexteKit(); k != nullptr && k->FantomeCourant != nullptr) {
    TFantome& fantome = *k->FantomeCourant;
    fantome.Couleur = CouleurFondFantomeNonPlacees;
    fantome.CouleurPolice = CouleurTexteFantomeNonPlacees;
    fantome.resize(fantome.width(), HauteurFantomeRaisonNonPlacee);
  }
  if (TZoKStringList* interne = ListeRctNP->ListeInterne()) interne->Hint.clear();
  return frnpTexte(f.Texte);
}

// Moves just the page control between this window and the host; this object stays where it is and
// goes on driving the controls. A null host takes the page back and unregisters it from following
// the grid.
void TFicheRencontresNonPlacees::Heberger(QWidget* hote) {
  BtnArreter->setEnabled(false);
  if (hote == nullptr) {
    PageNonPlaces->hide();
    PageNonPlaces->setParent(this);
    Hote = nullptr;
    if (frnpHebergee == this) frnpHebergee = nullptr;
    return;
  }
  Hote = hote;
  frnpHebergee = this;
  // Qt hides a widget when its parent changes, which is why show() is needed at the end, once the
  // page is placed and refilled.
  PageNonPlaces->setParent(hote);
  Placer(hote->width(), hote->height());
  DefinirColonnes();
  PageNonPlaces->show();
}

void TFicheRencontresNonPlacees::DefinirRessource(std::uint8_t genre, std::uint32_t ressource) {
  GenreRessource = genre;
  NumeroRessource = ressource;
  Actualiser();
}

// Brings the whole page in line with the current session and resource: the rows, the title, the
// selected row, the tab, the buttons and the height. Other paths that change the resource or place
// meetings end here.
void TFicheRencontresNonPlacees::Actualiser() {
  // Row r of the list stands for Listees[r - 1]. The painter, the ghost and LigneChoisie rely on
  // this, so the row count is set again below whenever this vector changes.
  Listees = RencontresNonPlaceesRessource(Base, SessionRencontreCourante(Base), GenreRessource, NumeroRessource);
  if (NumeroRessource != 0)
    PanelTitre->SetCaption(frnpTexte(GenreRessource == GenreProfesseursRencontre
                                         ? NomProfesseurRencontre(Base, NumeroRessource, 6)
                                         : CiviliteNomResponsable(Base, NumeroRessource)));
  ListeRctNP->ViderSelection();
  ListeRctNP->InitialiserLignes(static_cast<int>(Listees.size()), 1, 0);
  // The first meeting of the card is selected again if it is still listed: found at rank 2, it
  // gives row 3, after the title row. Otherwise, for instance once it has been placed, no row is
  // selected.
  const std::vector<std::uint32_t>& choisies = ContexteRencontres(Base).ContenuFicheRencontre.Rencontres();
  if (!choisies.empty())
    if (const auto i = std::ranges::find(Listees, choisies.front()); i != Listees.end())
      ListeRctNP->SelectionnerLigne(static_cast<int>(i - Listees.begin()) + 1);
  ListeRctNP->Invalidate();
  const TOngletRencontresNonPlacees onglet = OngletRencontresNonPlacees(Listees.size(), GroupeDeploiement);
  OngletNonPlaces->SetCaption(frnpTexte(onglet.Titre));
  OngletNonPlaces->setEnabled(onglet.Actif);
  // After the tab, whose state its controls follow.
  Boutons();
  // Disposer keeps 57 pixels (20 + 25 + 12) out of the list's share of the panel, so the 60 added
  // here besides the tab must not fall below that, or the list would be cut.
  PageNonPlaces->SetHauteurDeployee(HauteurListe() + frnpHauteurTitre + frnpHauteurBoutons + 15 +
                                    PageNonPlaces->HauteurOnglet());
  PageNonPlaces->Deployer(onglet.Deploye);
  PageNonPlaces->ActiverBouton();
  Disposer();
  if (SurHauteurPage) SurHauteurPage();
}

// Placer starts the page 10 pixels down and lets it reach the bottom: a needed height of 200 gives
// a panel of 220, in which the page gets 210.
int TFicheRencontresNonPlacees::HauteurPanneau() const { return PageNonPlaces->HauteurNecessaire() + 20; }

void TFicheRencontresNonPlacees::Placer(int largeur, int hauteur) {
  PageNonPlaces->setGeometry(2, 10, std::max(0, largeur - 4), std::max(0, hauteur - 10));
}

bool TFicheRencontresNonPlacees::eventFilter(QObject* objet, QEvent* evenement) {
  // No layout manager sizes the panel, so it is fitted to the tab here. The event is then passed
  // on, not consumed.
  if (objet == OngletNonPlaces && evenement->type() == QEvent::Resize) PanelPere->setGeometry(OngletNonPlaces->rect());
  return QWidget::eventFilter(objet, evenement);
}

// Both states are derived from ToutPlacer, so this must be called again whenever a run starts or
// ends, or the listed meetings change.
void TFicheRencontresNonPlacees::Boutons() {
  BtnCalculer->setEnabled(ToutPlacerRencontresPossible(Base, Listees, Services->Consultation(), ToutPlacer));
  BtnArreter->setEnabled(ToutPlacer.PeutArreter());
}

int TFicheRencontresNonPlacees::HauteurListe() const {
  // With 5 rows displayed this gives 19 * 5 + 10 = 105 pixels. LignesAfficheesNonPlacees decides
  // how many rows count, which need not be the number of meetings.
  return frnpHauteurLigne * LignesAfficheesNonPlacees(Listees.size()) + 10;
}

void TFicheRencontresNonPlacees::LigneChoisie() {
  // Without a selected row the rank is -1: the contents and the selection are then left alone, and
  // the card is rebuilt without being asked to appear.
  const int rang = ListeRctNP->NombreLignesSelectionnees() > 0
                       ? static_cast<int>(ListeRctNP->LigneSelectionnee(1)) - ListeRctNP->FixedRows()
                       : -1;
  if (TGrilleRencontre* g = frnpGrille()) g->MasquerBlocsFlottants();
  if (rang >= 0 && rang < static_cast<int>(Listees.size())) {
    const std::uint32_t n = Listees[static_cast<std::size_t>(rang)];
    TContexteRencontres& c = ContexteRencontres(Base);
    // The chosen meeting replaces whatever the card held, and this precedes Reconstruire below,
    // which reads these contents.
    c.ContenuFicheRencontre.Reinitialiser(Base, SessionRencontreCourante(Base));
    (void)c.ContenuFicheRencontre.Ajouter(Base, n);
    DefinirSelectionRencontres(Base, {n});
    Services->ActualiserAffichages();
  }
  FicheRencontreProgramme().Reconstruire(Base, rang >= 0);
}

void TFicheRencontresNonPlacees::Calculer() {
  if (!ServicesPlacement || Listees.empty()) return;
  // The buttons follow the run: only "Arrêter" while it goes on.
  struct TBoutons : IServicesPlacementRencontres {
    // A local class has the access rights of the member function around it, so it may call the
    // private Boutons. It refers to this window and to ServicesPlacement, and lives on the stack
    // just for the duration of the run.
    TFicheRencontresNonPlacees& F;
    explicit TBoutons(TFicheRencontresNonPlacees& f) : F(f) {}
    bool PeutDemarrer() override { return F.ServicesPlacement->PeutDemarrer(); }
    void SuspendreTachesAutomatiques(bool s) override { F.ServicesPlacement->SuspendreTachesAutomatiques(s); }
    // The wait being shown or hidden marks the turns of the run, so the buttons are updated first,
    // then the call is forwarded like the others.
    void Attente(bool montree, const std::string& t) override {
      F.Boutons();
      F.ServicesPlacement->Attente(montree, t);
    }
    void Calculer(std::uint32_t session, IProgressionCalculRencontres& p) override {
      F.ServicesPlacement->Calculer(session, p);
    }
    void Actualiser(const std::vector<std::uint32_t>& placees) override { F.ServicesPlacement->Actualiser(placees); }
    void TraiterMessages() override { F.ServicesPlacement->TraiterMessages(); }
  } relais(*this);
  try {
    (void)ToutPlacer.Executer(Base, SessionRencontreCourante(Base), Listees, relais);
  } catch (const std::exception& e) {
    // The list is read again before the message as well as after a normal run, so that it reflects
    // whatever the base holds when the run stops.
    Actualiser();
    Services->Information(e.what());
    return;
  }
  Actualiser();
}

void TFicheRencontresNonPlacees::Arreter() {
  // Reached while Calculer is still on the stack, through the messages handled between the
  // scheduler's steps. It just records the request; the run ends later, and Calculer then
  // refreshes the page. The button is greyed at once so that the click is not repeated.
  ToutPlacer.Arreter();
  BtnArreter->setEnabled(false);
}

void TFicheRencontresNonPlacees::Disposer() {
  const int w = PanelPere->width(), h = PanelPere->height();
  PanelTitre->setGeometry(2, 0, std::max(0, w - 4), frnpHauteurTitre);
  // The list takes its wanted height or what the title and buttons leave, whichever is smaller,
  // and never less than 0. For a wanted height of 105, a panel of 200 allows 143 and the list gets
  // 105; a panel of 120 allows 63 and the list scrolls or is cut there.
  const int hl = std::min(HauteurListe(), std::max(0, h - frnpHauteurTitre - frnpHauteurBoutons - 12));
  ListeRctNP->setGeometry(2, frnpHauteurTitre + 4, std::max(0, w - 4), hl);
  PanelBouton->setGeometry(2, frnpHauteurTitre + 8 + hl, std::max(0, w - 4), frnpHauteurBoutons);
  // "Tout placer" 20 pixels from the right edge, "Arrêter" 10 pixels to its left.
  const int pw = PanelBouton->width(), b = 90;
  // For a button panel 476 wide, "Tout placer" starts at 366 and "Arrêter" at 266, ending at 356.
  // The lower bound of 0 keeps both inside a very narrow panel, where they overlap.
  BtnCalculer->setGeometry(std::max(0, pw - 20 - b), 0, b, frnpHauteurBoutons);
  BtnArreter->setGeometry(std::max(0, pw - 30 - 2 * b), 0, b, frnpHauteurBoutons);
  // The student, guardians and subject columns share the spare width, up to 260 each.
  TBVSkinListe& l = *ListeRctNP;
  // Spare width is handed out while column "3" exists and is under 260; its width stands for the
  // three. A column at 101 may gain up to 159, and one already wider than 260 gets a limit of 0
  // instead of a negative one.
  const int libre = l.width() - l.LargeurNecessaire();
  if (libre > 0 && l.NumeroColonne("3") >= 0 && l.GetLargeurColonneNommee("3") < 260) {
    TTableElargissementsColonnes t;
    for (const char* nom : {"3", "4", "5"}) t.AjouterColonne(nom, 2, std::max(0, 260 - l.GetLargeurColonneNommee(nom)));
    (void)t.Repartir(&l, libre);
  }
}

}  // namespace brevanor
