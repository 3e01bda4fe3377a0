// The council planning display (see the header).
#include "meetings/ui/councils/AffPlanningConseil.h"

#include <QKeyEvent>

#include <QApplication>
#include <QLabel>
#include <QResizeEvent>
#include <algorithm>
#include <stdexcept>

#include "app/application/ApplicationClientServeur.h"
#include "kernel/Traduire.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/ui/councils/FicheConseils.h"
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"
#include "meetings/ui/councils/PlanningConseils.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/courses/Cours.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"
#include "ui/grid/ContexteGrilles.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/windows/MenusSurgissants.h"
#include "ui/displays/BasesProgramme.h"

namespace brevanor {

namespace {
// Registration and removal both use this key, so RetirerFichePlanningConseils takes out exactly
// what InstallerFichePlanningConseils put in.
constexpr const char* apcClasse = ClasseFicheAffichagePlanningConseil;
QString apcTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
// The widths asked for by size index: the councils tab, the participant tabs.
constexpr int apcLargeursConseils[8] = {0, 345, 465, 585, 775, 955, 1045, 1115};
// Both tables are read with the width level held to 0..7 by GetTailleNecessaire. Level 3 asks for
// 585 pixels in the councils tab and 400 in a participant tab, and level 0 asks for no width at
// all.
constexpr int apcLargeursParticipants[8] = {0, 345, 400, 400, 600, 750, 800, 900};
}  // namespace

// The order of the steps matters: the services are settled first because the grid and its council
// provider receive them, and Inscrire comes near the end because it registers Grille, which must
// exist by then.
TFicheAffichagePlanningConseil::TFicheAffichagePlanningConseil(TNetBase* base, IServicesSessionsConseil* services,
                                                               QWidget* parent)
    : TFormAffichageZOK(parent), Base(base), Services(services) {
  setObjectName("FicheAffichagePlanningConseil");
  resize(757, 466);
  // Services is the pointer used everywhere. It points either to the caller's object, which this
  // window doesn't own, or to the one held by ServicesKit, which lives as long as the window.
  if (Services == nullptr) {
    ServicesKit = CreerServicesSessionsConseilKit(base);
    Services = ServicesKit.get();
  }
  PanelAffichagePlanningConseil = new TBVSkinPanel(this);
  PanelAffichagePlanningConseil->setObjectName("PanelAffichagePlanningConseil");
  PanelAffichagePlanningConseil->BevelInner = bvNone;
  PanelAffichagePlanningConseil->BevelOuter = bvNone;
  // The panel can be hosted in another parent and resized without this window changing, so its own
  // resize events are watched to trigger Disposer.
  PanelAffichagePlanningConseil->installEventFilter(this);

  PanelMessageAffichagePlanningConseil = new TBVSkinPanel(PanelAffichagePlanningConseil);
  PanelMessageAffichagePlanningConseil->setObjectName("PanelMessageAffichagePlanningConseil");
  LabelMessage = new QLabel(PanelMessageAffichagePlanningConseil);
  LabelMessage->setAlignment(Qt::AlignCenter);
  LabelMessage->setWordWrap(true);
  QFont gras(QStringLiteral("Arial"));
  gras.setPointSize(12);
  gras.setBold(true);
  LabelMessage->setFont(gras);
  PanelMessageAffichagePlanningConseil->hide();

  TitreAffichagePlanningConseil = new TBVSkinPanelTitre(PanelAffichagePlanningConseil);
  TitreAffichagePlanningConseil->setObjectName("TitreAffichagePlanningConseil");
  TitreAffichagePlanningConseil->SetTypeTitre(TT_Principal);

  FiltreCoursPrioritaires = new TBVbsSkinComboBox(TitreAffichagePlanningConseil);
  FiltreCoursPrioritaires->setObjectName("FiltreCoursPrioritaires");
  FiltreCoursPrioritaires->resize(124, 20);
  // The position of an entry is the filter value itself: the index chosen goes unchanged to
  // SetFiltreCours and is saved in the council context. Reordering these keys would change what
  // each choice does.
  for (const char* cle : {"FicZmCnsTousLesCours", "FicZmCnsCoursprioritaires", "FicZmCnsAucunCours"})
    FiltreCoursPrioritaires->addItem(apcTexte(cle));
  FiltreCoursPrioritaires->setCurrentIndex(0);
  // Escape in the filter is the display's escape: both selections emptied, the card hidden.
  FiltreCoursPrioritaires->installEventFilter(this);
  // The signal activated comes from a user's choice only, not from setCurrentIndex, so Entrer can
  // set the box without running this handler.
  QObject::connect(FiltreCoursPrioritaires, QOverload<int>::of(&QComboBox::activated), FiltreCoursPrioritaires,
                   [this](int i) {
                     if (i >= 0) ProtegerGestionnaire([this, i] { SetFiltreCours(static_cast<std::uint8_t>(i)); });
                   });

  Grille = TCustomGrilleZoom::CreerGrilleZoom<TPlanningConseils>(PanelAffichagePlanningConseil);
  Grille->setObjectName("Grille");
  Grille->DefinirBase(base, Services);
  Grille->SetEpaisseurTitreColonnes(26);
  Grille->SetEpaisseurTitreLignes(45);
  Grille->SetMargeDroite(2);
  Grille->SetMargeBasse(10);
  Grille->SetCell3D(false);
  Grille->SetMinColWidth(80);
  Grille->SetMinRowHeight(15);
  Grille->SetTitreLignesTransparent(true);
  Grille->SetTitreColonnesTransparent(false);

  // The cards' context menus: the catalogue's groups of the council commands, and of the
  // course commands for the hindering courses.
  PopupMenuPourLesBlocs = new TBVPopupMenu(this);
  PopupMenuPourLesBlocsCours = new TBVPopupMenu(this);
  MenuBlocs = std::make_unique<TMenuContextuel>(PopupMenuPourLesBlocs);
  MenuBlocsCours = std::make_unique<TMenuContextuel>(PopupMenuPourLesBlocsCours);
  // Without a kit context or a command catalogue the two menus are still created and given to the
  // grid, only with no groups copied into them.
  if (TContexteKit* kit = ContexteKit(); kit != nullptr && kit->CatalogueCommandes != nullptr) {
    MenuBlocs->CopierGroupes(GroupesMenuCartePlanning(CarteConseil), *kit->CatalogueCommandes);
    MenuBlocsCours->CopierGroupes(GroupesMenuCartePlanning(CarteCoursGenant), *kit->CatalogueCommandes);
  }
  // The grid keeps plain pointers to these menus, which is why the destructor sets them to null
  // before releasing the menu contents.
  Grille->MenuConseils = PopupMenuPourLesBlocs;
  Grille->MenuCours = PopupMenuPourLesBlocsCours;

  // The grids ask the councils of this base while the planning exists.
  ConseilsGrilles = std::make_unique<TConseilsGrillesPlanning>(base, Services);
  // Times can be entered in the grid only when the services are not in consultation mode.
  Grille->DefinirSaisieHoraires(!Services->Consultation());
  // A provider already in place is left alone. ContexteInstalle stays null in that case, which
  // tells the destructor that there is nothing of this window's to withdraw.
  if (TContexteGrilles* ctx = ContexteGrilles(); ctx != nullptr && ctx->Conseils == nullptr) {
    ctx->Conseils = ConseilsGrilles.get();
    ContexteInstalle = ctx;
  }
  Inscrire();
  MettreAJourTitre();
}

// The window first leaves the interfacer, so that it can't be found by name while it is being
// taken apart, then detaches the menus from the grid before freeing their contents. The widgets go
// later, with their Qt parents.
TFicheAffichagePlanningConseil::~TFicheAffichagePlanningConseil() {
  Desinscrire();
  Grille->MenuConseils = Grille->MenuCours = nullptr;
  MenuBlocs.reset();
  MenuBlocsCours.reset();
  // The context seen at construction may have been replaced or given another provider since, so it
  // is compared with the current one before being read. The pointer must be cleared here because
  // ConseilsGrilles dies with this window.
  if (ContexteInstalle != nullptr && ContexteGrilles() == ContexteInstalle &&
      ContexteInstalle->Conseils == ConseilsGrilles.get())
    ContexteInstalle->Conseils = nullptr;
}

// The pointer handed out carries no ownership: _AddRef and _Release count nothing, so it is valid
// only while the window lives. An unknown identifier gives a null pointer and E_NOINTERFACE.
std::int32_t TFicheAffichagePlanningConseil::QueryInterface(const TGUID& iid, void** obj) {
  if (iid == IFicheAffPlanningConseil::IID || iid == IInterface::IID) {
    *obj = static_cast<IFicheAffPlanningConseil*>(this);
    return S_OK;
  }
  *obj = nullptr;
  return E_NOINTERFACE;
}

// Repeated calls are harmless: the constructor registers the window and the first Entrer finds
// Interfaceur already set. The call in Entrer matters for later visits, since Sortir has
// unregistered the window.
void TFicheAffichagePlanningConseil::Inscrire() {
  if (Interfaceur != nullptr) return;
  Interfaceur = InscrireFicheZOK<TInterfaceurAffPlanningConseil>(this, NomFicheAffPlanningConseil,
                                                                 static_cast<IFicheAffPlanningConseil*>(this));
  if (Interfaceur != nullptr) Interfaceur->EnregistrerControle(Grille, NomControleGrille);
}

// Removal goes by name, so the interfacer found under that name is first checked to be this
// window's own; otherwise another window's registration would be removed. Interfaceur is forgotten
// in every case, which lets Inscrire register again.
void TFicheAffichagePlanningConseil::Desinscrire() {
  TInterfaceurAffPlanningConseil* trouve = nullptr;
  if (Interfaceur != nullptr && TrouverInterfaceurAffPlanningConseil(trouve) && trouve == Interfaceur)
    if (TInterfaceurPrincipal* principal = InterfaceurPrincipal()) principal->RetirerInterfaceur(NomFicheAffPlanningConseil);
  Interfaceur = nullptr;
}

// --- Entering, refreshing, leaving ----------------------------------------------------------------

void TFicheAffichagePlanningConseil::Entrer() {
  Inscrire();
  // The value comes from the base's council context, where Sortir stored it. SetFiltreCours
  // doesn't touch the combo box, hence the separate call that sets its index.
  const std::uint8_t filtre = ContexteSessionsConseil(Base).FiltreCoursPlanningConseils;
  SetFiltreCours(filtre);
  FiltreCoursPrioritaires->setCurrentIndex(filtre);
  // Both tab flags must be known before Actualiser: SetSession uses them to decide whether to load
  // the grid, and the choice between grid and message depends on them.
  AvecParticipant = false;
  for (const char* onglet : {"PART", "ELEVE", "RESP", "PERSONNEL", "PROF"})
    AvecParticipant = AvecParticipant || Services->EstAffichageCourant("CONS", onglet, "PLANNING");
  AvecConseils = Services->EstAffichageCourant("CONS", "CONS", "PLANNING");
  Actualiser(0);
}

// Leaving empties the display in steps: the highlighted council, the session, then the
// participant. SetSession reloads the grid for session 0 whatever the tab, so no old session stays
// in it. The filter is saved for the next visit, and unregistering comes last.
void TFicheAffichagePlanningConseil::Sortir() {
  SetConseilGenant(0);
  SetSession(0);
  SetRessource(4, 0);
  ContexteSessionsConseil(Base).FiltreCoursPlanningConseils = Filtre;
  CacherFicheConseils();
  Desinscrire();
}

// The option is ignored, so Entrer with 0 and ActualiserPlanning with 1 do the same work. The
// session is set first because the message key is computed from GetSession.
void TFicheAffichagePlanningConseil::Actualiser(std::uint8_t) {
  SetSession(ContexteSessionsConseil(Base).SessionConseilCourante);
  // An empty key means that nothing prevents the planning from showing; otherwise it names the
  // text to show instead. With an empty key but neither tab flag set, the general message
  // FicZmCnsMessage is used.
  const std::string cle = TEtatAffPlanningConseil::CleMessage(GetSession(), AvecParticipant, Participant.Ressource);
  if (cle.empty() && (AvecConseils || AvecParticipant)) {
    // In a participant tab the council card keeps only the participant's councils.
    if (Participant.Actif() && Base != nullptr && Base->Contexte() != nullptr) {
      TypeOccupationConseils& contenu = OccupationConseilsDeBase(*Base->Contexte(), Base->GetNumero());
      // The councils to drop are collected first because RetirerConseil changes the very list
      // being walked.
      std::vector<std::uint32_t> autres;
      for (const std::uint32_t k : contenu.Conseils())
        if (!ParticipeAuConseil(Base, k, Participant)) autres.push_back(k);
      // Only the last removal passes true, marking the end of the batch: three councils to drop
      // give false, false, true.
      for (std::size_t n = 0; n < autres.size(); ++n) contenu.RetirerConseil(autres[n], n + 1 == autres.size());
    }
    // This has to follow the trimming above. If four councils were selected and three don't
    // concern the participant, the one left is now shown in the grid as a single selection.
    ActualiserSelection();
    PanelMessageAffichagePlanningConseil->hide();
    TitreAffichagePlanningConseil->show();
    Grille->show();
    Grille->update();
    ActualiserFicheConseils(Base);
  } else {
    CacherFicheConseils();
    SetConseilGenant(0);
    Grille->hide();
    TitreAffichagePlanningConseil->hide();
    LabelMessage->setText(apcTexte(cle.empty() ? "FicZmCnsMessage" : cle.c_str()));
    PanelMessageAffichagePlanningConseil->show();
  }
  // The layout comes after the show and hide calls because Disposer places the grid according to
  // whether the title is hidden.
  Disposer();
}

// The grid follows the shared selection only when it holds exactly one council and belongs to the
// displayed session. An empty or multiple selection, or one from another session, clears the
// highlighted council.
void TFicheAffichagePlanningConseil::ActualiserSelection() {
  if (Base == nullptr || Base->Contexte() == nullptr) return;
  const TypeOccupationConseils& contenu = OccupationConseilsDeBase(*Base->Contexte(), Base->GetNumero());
  if (contenu.Conseils().size() != 1 || contenu.Session() != GetSession()) {
    SetConseilGenant(0);
    return;
  }
  MontrerConseil(contenu.Conseils().front());
}

void TFicheAffichagePlanningConseil::MontrerConseil(std::uint32_t k) {
  if (k == 0) return;
  SetConseilGenant(k);
  TypeCours cours;
  // A council counts as placed only if its course can be read and is neither failed nor unplaced.
  // A course that can't be read is therefore treated as waiting for placement.
  const bool place = TCours::Lire(Base, TConseilDeClasse::CoursDe(Base, k), cours) && cours.Etat != EC_EnEchec &&
                     cours.Etat != EC_NonPlace;
  // A council waiting to be placed starts its placement at once.
  Grille->SurlignerConseils({k});
  if (!place) Grille->SelectionnerBloc(CarteConseil, k, false, false);
  else Grille->MontrerConseil(k);
}

void TFicheAffichagePlanningConseil::SurlignerConseils(const std::vector<std::uint32_t>& conseils) {
  Grille->SurlignerConseils(conseils);
}

void TFicheAffichagePlanningConseil::ReinitialiserElementCourant() { Grille->MasquerBlocsFlottants(); }

void TFicheAffichagePlanningConseil::RetirerSurbrillance(std::uint32_t conseil) { Grille->RetirerSurbrillance(conseil); }

void TFicheAffichagePlanningConseil::RemettreSurbrillance(std::uint32_t conseil) {
  Grille->RemettreSurbrillance(conseil);
}

// Etat decides whether there is anything to do; on false neither the grid nor the title is
// touched. ForcerReconstruction acts on the same Etat.
void TFicheAffichagePlanningConseil::SetSession(std::uint32_t session) {
  if (!Etat.DefinirSession(Base, session)) return;
  ++NombreReconstructions;
  Grille->MasquerBlocsFlottants();
  // Outside the planning tabs a non-zero session is recorded in Etat without loading the grid.
  // Session 0 always goes through, as Sortir needs the grid emptied.
  if (AvecConseils || AvecParticipant || session == 0) Grille->DefinirRessource(Etat.Valeurs().Session, Participant);
  Disposer();
  MettreAJourTitre();
}

// Setting the same council again returns early and leaves the floating blocks as they are.
void TFicheAffichagePlanningConseil::SetConseilGenant(std::uint32_t conseil) {
  if (conseil == ConseilGenant) return;
  Grille->MasquerBlocsFlottants();
  ConseilGenant = conseil;
  Grille->DefinirConseilGenant(conseil);
  Grille->update();
}

// Unlike SetConseilGenant there is no test for an unchanged value, so each call reloads the grid.
// It doesn't switch between grid and message: that takes a call to Actualiser.
void TFicheAffichagePlanningConseil::SetRessource(std::uint8_t genre, std::uint32_t numero) {
  Grille->MasquerBlocsFlottants();
  Participant = {genre, numero};
  Grille->DefinirRessource(GetSession(), Participant);
  Grille->update();
  MettreAJourTitre();
}

// Values beyond the last filter are ignored, as is the current one, which spares the grid a
// needless update.
void TFicheAffichagePlanningConseil::SetFiltreCours(std::uint8_t index) {
  if (index > FiltreAucunCours || index == Filtre) return;
  Filtre = index;
  Grille->DefinirFiltreCours(index);
}

bool TFicheAffichagePlanningConseil::MettreAJourCoursDansPlanningConseils(std::uint32_t cours, bool ajoute) {
  return Grille->MettreAJourCours(cours, ajoute);
}

// Only the width is set; the height stays as the caller gave it. A level of 9 is brought down to
// 7, giving 1115 or 900 pixels.
void TFicheAffichagePlanningConseil::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  const int i = std::clamp(static_cast<int>(disposition.NiveauLargeur), 0, 7);
  taille.setWidth(AvecParticipant ? apcLargeursParticipants[i] : apcLargeursConseils[i]);
}

// --- Title and layout -------------------------------------------------------------------------------

void TFicheAffichagePlanningConseil::MettreAJourTitre() {
  QString titre;
  TSessionLue lue;
  const std::uint32_t s = GetSession();
  // The title is left without a name or dates when there is no session, when a participant tab has
  // no participant, or when the session can't be read. The tests run in that order, so lue is used
  // only after a successful read.
  if (s == 0 || (AvecParticipant && !Participant.Actif()) || !LireSessionBornee(Base, s, lue)) {
    Titre(QString(), 0, QString(), titre);
  } else {
    Titre(QString::fromStdString(ElementTitrePlanningConseil(Base, Participant, AvecParticipant, lue.Nom())), 1,
          QString(), titre);
    // The session's first and last days are added after Titre has delivered its text through
    // titre.
    titre += apcTexte("FicZmCnsMettreAJourTitreDu") +
             QString::fromStdString(platform::FormaterDate("dd/mm/yyyy", lue.Article.DateDebut)) +
             apcTexte("FicZmCnsMettreAJourTitreAu") +
             QString::fromStdString(platform::FormaterDate("dd/mm/yyyy", lue.Article.DateFin)) + QStringLiteral(")");
  }
  TitreAffichagePlanningConseil->SetCaption(titre);
}

// Sizing the panel here sends it a resize event of its own, which eventFilter turns into a call to
// Disposer.
void TFicheAffichagePlanningConseil::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  // Not hosted: the panel fills the window; hosted, the display kit sizes the panel.
  if (PanelAffichagePlanningConseil->parentWidget() == this) PanelAffichagePlanningConseil->setGeometry(0, 0, width(), height());
}

// Resize events are acted on and then passed along, whereas Escape returns true so that the combo
// box never receives the key. The event type is tested before the cast to QKeyEvent, which is
// valid only for key events.
bool TFicheAffichagePlanningConseil::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelAffichagePlanningConseil && e->type() == QEvent::Resize) Disposer();
  if (objet == FiltreCoursPrioritaires && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && Grille != nullptr) {
    ProtegerGestionnaire([this] { Grille->Echapper(); });
    return true;
  }
  return TFormAffichageZOK::eventFilter(objet, e);
}

void TFicheAffichagePlanningConseil::Disposer() {
  const int w = PanelAffichagePlanningConseil->width(), h = PanelAffichagePlanningConseil->height();
  const int hauteurTitre = 24;
  TitreAffichagePlanningConseil->setGeometry(0, 0, w, hauteurTitre);
  // The filter sits 10 pixels from the right edge: at a width of 757 and a box of 124 by 20 it
  // goes to x = 623, y = 2. On a panel too narrow for it, it stops at x = 0.
  FiltreCoursPrioritaires->move(std::max(0, w - 10 - FiltreCoursPrioritaires->width()),
                                (hauteurTitre - FiltreCoursPrioritaires->height()) / 2);
  PanelMessageAffichagePlanningConseil->setGeometry(0, 0, w, h);
  LabelMessage->setGeometry(0, 0, w, h);
  // isHidden reports an explicit hide and stays false for a title whose window isn't on screen
  // yet, so a layout done before showing still keeps room for it. The grid then starts at 29, or
  // at 0 when the title is hidden.
  const int haut = TitreAffichagePlanningConseil->isHidden() ? 0 : hauteurTitre + 5;
  Grille->setGeometry(0, haut, w, std::max(0, h - haut));
  // About one column per 40 pixels, never more than the grid has and never fewer than one: 757
  // pixels allow 18, 12 columns give 12, and no columns still give 1. The grid's width is read
  // after setGeometry has updated it.
  Grille->SetVisibleCol(static_cast<int>(std::max<std::uint32_t>(
      1, std::min<std::uint32_t>(Grille->Geometrie().Colonnes, static_cast<std::uint32_t>(std::max(1, Grille->width() / 40))))));
}

// --- Registration -----------------------------------------------------------------------------------

void EnregistrerFicheAffichagePlanningConseil(std::function<TNetBase*()> base) {
  // The base is asked for each time a window is created, not at registration, so the class can be
  // registered before any base is open.
  EnregistrerClasseFiche(apcClasse, [base]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    // The constructor relies on a base, so creation stops with an exception when the function is
    // empty or returns null.
    if (b == nullptr) throw std::runtime_error("planning des conseils sans base ouverte");
    return new TFicheAffichagePlanningConseil(b);
  });
}

void InstallerFichePlanningConseils() {
  EnregistrerFicheAffichagePlanningConseil(BasePrincipaleProgramme);
}

void RetirerFichePlanningConseils() { RetirerClasseFiche(apcClasse); }

}  // namespace brevanor
