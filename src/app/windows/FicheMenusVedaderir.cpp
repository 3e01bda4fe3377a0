// The main menu form of the single-user edition.
#include "app/windows/FicheMenusVedaderir.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <utility>

#include "app/application/menus/CommandesMenus.h"
#include "app/windows/ApplicationZOK.h"
#include "app/application/menus/CommandesPlacement.h"
#include "app/windows/ContexteCommandesZOK.h"
#include "app/windows/FenetrePrincipale.h"
#include "app/windows/MenuContextuelPrincipal.h"
#include "app/windows/ServicesShell.h"
#include "app/application/RoutinesBase.h"
#include "core/objects/Traduction.h"
#include "core/services/ChangementDeLangue.h"
#include "core/services/Services.h"
#include "engine/constraints/InfosBaseMoteur.h"
#include "netbase/ControleBase.h"
#include "netbase/NetBase.h"
#include "platform/Flux.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/kit/displays/Parametres.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/MenuPrincipal.h"
#include "ui/kit/windows/MenusSurgissants.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// Each caption names what a click will do, not the present state: the "Désactiver" text is the one
// shown while automatic updating is on.
constexpr TChaineDeRessource RS_DesactiverMajAuto{"FicMenus_RS_DesactiverMajAuto", "Désactiver la mise à jour automatique"};
constexpr TChaineDeRessource RS_ActiverMajAuto{"FicMenus_RS_ActiverMajAuto", "Activer la mise à jour automatique"};

// The items that hold a reopen list (submenus filled by the reopen routines).
bool ficheMenusListeRouvrir(std::string_view nom) { return nom == "RouvrirUneBaseDebut" || nom == "RouvrirUneBase"; }

// The look of the menus: owner-drawn and flat, grey bars, items 17 pixels high.
template <class TMenu>
void ficheMenusApparence(TMenu& m, int barre, TColor couleur) {
  // Shared by the two menu bars and the reopen popup, which differ just in the width of the side
  // bar and the background colour.
  m.MenuItemHeight = 17;
  m.SeparatorHeight = 10;
  m.BarWidth = barre;
  m.BarColor = couleur;
  m.Color = couleur;
  m.SeparatorColor = 0x818181;
  m.SelectedBorderColor = 0x818181;
  m.SelectedColor = 0x818181;
  m.SelectedFontColor = 0xFFFFFF;
  m.FontColor = 0;
  m.EndGradientColor = 0xCBCBCB;
  m.FlatMenu = true;
  m.FontName = QStringLiteral("Arial");
  m.FontSize = 9;
  m.UseSystemFont = true;
  m.RayonCourbure = 8;
  QFont titre = PoliceKit(QStringLiteral("Arial"), 9, true);
  // A size in pixels takes the place of the size given by PoliceKit, so the title's height does
  // not follow the screen's resolution.
  titre.setPixelSize(11);
  m.FontMenuTitre = titre;
}

// The pictures of the items of `MenuCharge`, by index in its picture list.
struct TImageElementMenu {
  std::int32_t Image;
  // Up to four item names; the unused places are null and DonnerImages skips them.
  const char* Elements[4];
};
// Index 7 has no row: DonnerImages treats that place of the list as the flag's, which depends on
// the language settings and may be empty.
constexpr TImageElementMenu ficheMenusImagesElements[] = {
    {0, {"CmdVerrouillerMemePlace", "CmdVerrouillerMemePlaceSelection", "CmdVerrouillerRencontre", "CmdVerrouillerRencontreSelection"}},
    {1, {"CmdVerrouillerTjPlace", "CmdVerrouillerTjPlaceSelection"}},
    {2, {"CmdDeverrouillerMemePlace", "CmdDeverrouillerMemePlaceSelection", "CmdDeverrouillerRencontre",
         "CmdDeverrouillerRencontreSelection"}},
    {3, {"CmdRendreSelectionCoursPrioritaires"}},
    {4, {"CmdRendreSelectionCoursNonPrioritaires"}},
    {5, {"CmdActiverICSelection", "CmdActiverICExtraits"}},
    {6, {"CmdDeverrouillerTjPlace", "CmdDeverrouillerTjPlaceSelection"}},
    {8, {"CmdRendreCoursFixes", "CmdRendreFixesCoursSelectionnes"}},
    {9, {"CmdRendreCoursVariables", "CmdRendreVariablesCoursSelectionnes"}},
};

// The menu an item lies in (its top ancestor).
std::string ficheMenusRacine(const TModeleMenus& m, const TElementMenu& e) {
  // Climbs until an item without a parent, which is the menu itself; an item that is already a
  // menu returns its own name.
  const TElementMenu* x = &e;
  while (!x->Parent.empty()) x = &m.Item(x->Parent);
  return x->Nom;
}

// What the form reads of the program's application.
class TApplicationMenusZOK : public TApplicationMenusBase {
 public:
  // The application is held by reference and must outlive this object.
  explicit TApplicationMenusZOK(TApplicationClientServeurGraphiqueZOK& application) : Application(application) {}
  bool EnConsultation() const override { return Application.EnConsultation(); }
  bool Fonctionnalite(std::string_view cle) const override {
    // Without a loaded base the answer is false for any key, and the rule function is tested
    // before the call because it may not be set.
    return Application.BaseChargee() && Application.FonctionnalitesBase && Application.FonctionnalitesBase(cle);
  }
  // The qualified name reaches the free function; unqualified, the call would find this method and
  // recurse without end.
  std::uint8_t GenreAffichageCourant() const override { return brevanor::GenreAffichageCourant(); }
  std::uint8_t TypeAffichageCourant() const override { return Application.TypeDeLAffichageCourant(); }
  bool EstGroupe(std::string_view groupe) const override { return Application.EstGroupeDeTravailCourant(std::string(groupe)); }
  bool EstOnglet(std::string_view groupe, std::string_view onglet) const override {
    return Application.EstOngletCourant(std::string(groupe), std::string(onglet));
  }
  bool EstAffichage(std::string_view groupe, std::string_view onglet, std::string_view affichage) const override {
    return Application.EstAffichageCourant(std::string(groupe), std::string(onglet), std::string(affichage));
  }
  bool FicheCouranteEst(std::string_view classe) const override {
    const TAffichageApp* affichage = Application.AffichageCourant();
    // An empty class name matches nothing, so it cannot be taken for a display that has no form
    // class.
    return affichage != nullptr && !classe.empty() && affichage->ClasseFiche == classe;
  }
  // The per-teacher distribution display's buttons, found by their names on the current
  // display, and its selected services (the display's property "SelectionRegroupements").
  // (The display's main control is hosted in the main window: searched too.)
  bool BoutonRepartitionActif(std::string_view bouton) const override {
    // The search is limited to this form class, so a button of the same name on another display
    // does not count.
    TFormAffichageZOK* fiche =
        FicheCouranteEst("TFicheRepartitionParProfesseur") ? Application.FicheAffichageCourante() : nullptr;
    if (fiche == nullptr) return false;
    // The length is passed because a string_view need not end with a zero.
    const QString nom = QString::fromUtf8(bouton.data(), static_cast<int>(bouton.size()));
    const QWidget* b = fiche->findChild<QWidget*>(nom);
    if (b == nullptr && fiche->ControlePrincipal() != nullptr) b = fiche->ControlePrincipal()->findChild<QWidget*>(nom);
    return b != nullptr && b->isEnabled();
  }
  bool SelectionRegroupementsRepartition() const override {
    const TFormAffichageZOK* fiche =
        FicheCouranteEst("TFicheRepartitionParProfesseur") ? Application.FicheAffichageCourante() : nullptr;
    // A property that the form does not define reads as an invalid value, which toBool turns into
    // false.
    return fiche != nullptr && fiche->property("SelectionRegroupements").toBool();
  }
  bool AffichageCourantNomme(std::string_view nom) const override {
    const TAffichageApp* affichage = Application.AffichageCourant();
    return affichage != nullptr && !nom.empty() && affichage->Nom == nom;
  }
  // Replaces the default context, built over the form alone, by one that also reaches the
  // application.
  std::unique_ptr<IContexteCommandes> CreerContexteCommandes(TFicheMenus& fiche) override {
    return std::make_unique<TContexteCommandesZOK>(fiche, Application);
  }
  // The current base's user base, its protection and the logged user's administration, as the
  // users' subsystem answers them.
  bool AvecBaseUtilisateurs() const override { return Utilisateurs().AvecBaseUtilisateur(); }
  bool BaseProtegee() const override { return Utilisateurs().BaseProtegee(); }
  bool GereLesUtilisateurs() const override { return Utilisateurs().GereLesUtilisateurs(); }
  // The right to manage logins is the same answer as the right to manage users.
  bool DroitGererLogins() const override { return Utilisateurs().GereLesUtilisateurs(); }
  bool OptionDebugActive(std::string_view nom) const override { return Application.OptionsDebug.Active(nom); }
  // The users' rights come with the users' subsystem: none until then.
  bool DroitExportCalendriers() const override { return false; }
  bool FenetreCourantePeutImprimer() const override { return Application.ImprimerAffichageCourant(true); }
  // A teachers', classes', students' or rooms' timetable display in the tree of the timetable
  // groups; the week grid of those groups but for the groups' timetables; the council planning;
  // the week grid of the absences or daily-life groups.
  bool PublicationHTMLPossible() const override {
    // Three tests follow. The first looks at what the tree of groups contains, whatever is on
    // screen; the other two depend on the current display.
    const TGroupesDeTravailZOK* groupes = Application.GroupesDeTravail();
    if (groupes == nullptr) return false;
    for (const char* g : {"ZOK", "ZOKANNUEL"}) {
      const TGroupeDeTravail* groupe = groupes->Chercher(g);
      if (groupe == nullptr) continue;
      for (const char* o : {"PROF", "CLA", "ELEVE", "SALLE"})
        if (const TOnglet* onglet = groupe->Onglets()->Chercher(o); onglet != nullptr && onglet->Affichages()->Chercher("ZOK"))
          return true;
    }
    // Taken once because it serves both the timetable groups below and the absence and daily-life
    // groups at the end.
    const bool semaine = FicheCouranteEst("TFicheGrilleZokSemaine");
    for (const char* g : {"ZOK", "ZOKANNUEL"})
      if (semaine && EstGroupe(g) && !EstAffichage(g, "GROUPE", "ZOK") && !EstAffichage(g, "GROUPE", "ZOKACTUALISE"))
        return true;
    return EstAffichage("CONS", "CONS", "PLANNING") || (semaine && (EstGroupe("ABS") || EstGroupe("QUOTI")));
  }
  bool BaseChargee() const override { return Application.BaseChargee(); }
  TNetBase* BaseCourante() const override {
    // Null unless a base is loaded, so callers test one pointer and need not ask BaseChargee as
    // well.
    return Application.BaseChargee() ? Application.Contexte().BaseCourante() : nullptr;
  }
  TFenetrePrincipale* Fenetre() const override { return FenetrePrincipaleProgramme(); }
  const QImage* Image(const std::string& nom) override { return Application.ImageParNom(nom); }
  void LibererFichesInscrites() override { Application.LibererFichesInscrites(); }
  // The debug mode and the administrator right come with the debug and users' subsystems.
  bool ModeDebug() const override { return false; }
  bool Administrateur() const override { return false; }
  bool EstGroupeCourant(std::string_view groupe) const override {
    return Application.EstGroupeDeTravailCourant(std::string(groupe));
  }
  bool ListeAffichageAFocus() const override {
    const QWidget* fiche = Application.FicheAffichageCourante();
    const QWidget* focus = QApplication::focusWidget();
    // Qt's isAncestorOf is false for the widget itself: the focus must be on a control inside the
    // display.
    return fiche != nullptr && focus != nullptr && fiche->isAncestorOf(focus);
  }
  TBVbsSkinData* SkinFenetres() const override { return Application.DonneesSkin(1); }
  bool PeutEnvoyerCourrier() const override {
    const TCompositionAffichageClientZOK* c = Composition();
    // Without work groups there is no composition, and the mail, label and text-message commands
    // answer false.
    return c != nullptr && c->CourrierDisponible();
  }
  bool PeutImprimerEtiquettes() const override {
    const TCompositionAffichageClientZOK* c = Composition();
    return c != nullptr && c->EtiquettesDisponibles();
  }
  bool PeutEnvoyerSMS() const override {
    const TCompositionAffichageClientZOK* c = Composition();
    return c != nullptr && c->SMSDisponible();
  }

 private:
  // The users' commands must be in place before one of the user rights above is asked, since the
  // pointer is followed at once.
  ICommandesUtilisateurs& Utilisateurs() const { return *CommandesMenus(Application).Utilisateurs; }
  const TCompositionAffichageClientZOK* Composition() const {
    const TGroupesDeTravailZOK* groupes = Application.GroupesDeTravail();
    return groupes != nullptr ? groupes->CompositionClient() : nullptr;
  }
  TApplicationClientServeurGraphiqueZOK& Application;
};

}  // namespace

// --- The reads of the current base -------------------------------------------------------------

std::unique_ptr<IContexteCommandes> IApplicationMenus::CreerContexteCommandes(TFicheMenus& fiche) {
  // The default for an application with nothing to add: the commands see the form alone.
  return std::make_unique<TContexteCommandesFiche>(fiche);
}

std::uint32_t TApplicationMenusBase::NombreSelectionnes(std::uint8_t genre) const {
  // The range is checked because the genre indexes the table of selections, and the kit's context
  // must exist before that table is asked for.
  if (genre >= NombreGenresAffichage || ContexteKit() == nullptr) return 0;
  return SelectionsParGenre()[genre].Selection.Nombre();
}

namespace {

// The resources (genre, number) behind the selected rows of the list of that display genre.
std::vector<std::pair<std::uint8_t, std::uint32_t>> ficheMenusRessourcesSelectionnees(std::uint8_t genreAffichage) {
  // The rows come in the order of the selection, and duplicates are not removed. The genre is used
  // as an index without a check here; the callers in this code pass 3 or 5.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  if (ContexteKit() == nullptr) return ressources;
  const TypeInfosListe& infos = SelectionsParGenre()[genreAffichage];
  if (!infos.RessourceDElement) return ressources;
  // Selections are numbered from 1, so the loop runs up to and including Nombre.
  for (std::uint32_t i = 1; i <= infos.Selection.Nombre(); ++i) {
    std::uint32_t n = 0, n2 = 0;
    std::uint8_t g = 0, g2 = 0;
    // An element may give two resources; the first is the one kept, and number 0 means that the
    // row stands for no resource.
    if (infos.RessourceDElement(infos.Selection.Element(i), n, g, n2, g2) && n != 0) ressources.emplace_back(g, n);
  }
  return ressources;
}

// A selected element of the display genre's list whose resource is of that resource genre.
bool ficheMenusSelectionDeGenre(std::uint8_t genreAffichage, std::uint8_t genreRessource) {
  // One matching row is enough, even in a mixed selection: a class and a part selected together
  // satisfy both LigneClasseSelectionnee and LignePartieSelectionnee.
  for (const auto& [g, n] : ficheMenusRessourcesSelectionnees(genreAffichage))
    if (g == genreRessource) return true;
  return false;
}

// The resources selected in the list of that display genre (6 rooms, 7 courses).
std::vector<std::uint32_t> ficheMenusSelectionnes(std::uint8_t genreAffichage) {
  TypeTableauIndices ressources;
  if (ContexteKit() == nullptr) return {};
  (void)RessourcesSelectionnees(genreAffichage, ressources);
  // Copied into a standard vector for the rules of etatmenus; without a kit context the list is
  // empty, which those rules receive as no selection.
  std::vector<std::uint32_t> numeros;
  for (std::uint32_t i = 1; i <= ressources.Nombre(); ++i) numeros.push_back(ressources.Element(i));
  return numeros;
}
std::vector<std::uint32_t> ficheMenusSallesSelectionnees() { return ficheMenusSelectionnes(6); }

// The selected rows of the group list that are groups.
std::vector<std::uint32_t> ficheMenusGroupesSelectionnes() {
  std::vector<std::uint32_t> groupes;
  for (const auto& [g, n] : ficheMenusRessourcesSelectionnees(5))
    if (g == grGroupe) groupes.push_back(n);
  return groupes;
}

}  // namespace

bool TApplicationMenusBase::SelectionCompatiblePourCoursCommun() const {
  // Read once, so that the test and the resources gathered afterwards speak of the same list.
  // Genres other than 3 and 5 answer false without reading the selection.
  const std::uint8_t genre = GenreAffichageCourant();
  return (genre == 3 || genre == 5) &&
         etatmenus::CompatiblesPourCoursCommun(BaseLue(), ficheMenusRessourcesSelectionnees(genre));
}

bool TApplicationMenusBase::ListeCouranteToutSelectionnee() const {
  // ContexteKit is tested first here and in the next methods because the genre lists belong to the
  // kit, which may not be running.
  return ContexteKit() != nullptr && ToutSelectionneGenre(GenreAffichageCourant());
}
bool TApplicationMenusBase::ListeCoursToutSelectionnee() const {
  return ContexteKit() != nullptr && ToutSelectionneGenre(7);
}
bool TApplicationMenusBase::ListeCouranteAvecLignes() const {
  return ContexteKit() != nullptr && ListeGenreAvecLignes(GenreAffichageCourant());
}
namespace {
IAffichageListe* ficheMenusListeParticipants(std::uint8_t genre) {
  // These four genres are the ones that may hold a participants' list; another genre gives null.
  if (ContexteKit() == nullptr || (genre != 2 && genre != 4 && genre != 17 && genre != 18)) return nullptr;
  const TypeInfosListe& infos = SelectionsParGenre()[genre];
  // A current list that is the genre's default one is the ordinary display list, so it does not
  // count. The pointer is borrowed from the table and is not to be kept.
  return infos.ListeCourante && infos.ListeCourante != infos.ListeParDefaut ? infos.ListeCourante.get() : nullptr;
}
}  // namespace

bool TApplicationMenusBase::ListeParticipantsExiste(std::uint8_t genre) const {
  return ficheMenusListeParticipants(genre) != nullptr;
}
bool TApplicationMenusBase::ListeParticipantsAvecSelection(std::uint8_t genre) const {
  IAffichageListe* liste = ficheMenusListeParticipants(genre);
  // The display can exist before its list control does, so both pointers are tested before the
  // rows are counted.
  TBVSkinListe* l = liste != nullptr ? liste->Liste() : nullptr;
  return l != nullptr && l->NombreLignesSelectionnees() > 0;
}
bool TApplicationMenusBase::FenetreParticipantsCourante() const {
  // The same genres also serve other work groups, hence the test on the council group "CONS" as
  // well.
  return EstGroupeCourant("CONS") && ficheMenusListeParticipants(GenreAffichageCourant()) != nullptr;
}
bool TApplicationMenusBase::ListeSansRaccourci() const {
  return ContexteKit() != nullptr && ListeSansRaccourciGenre(GenreAffichageCourant());
}
TPageParametresAffichee TApplicationMenusBase::PageParametresAffichee() const {
  TPageParametresAffichee page;
  IFenetreParametres* fenetre = FenetreParametresOuverte();
  const TObjetAffichage* onglet = fenetre != nullptr ? fenetre->OngletCourant() : nullptr;
  // The group is the parent of the current tab. When the window, the tab or its group is absent,
  // the page comes back with its initial values.
  const TObjetAffichage* groupe = onglet != nullptr ? onglet->Parent() : nullptr;
  if (groupe == nullptr) return page;
  page.Groupe = groupe->Nom;
  page.Onglet = onglet->Nom;
  return page;
}
bool TApplicationMenusBase::CollectionParametresActive() const {
  IFenetreParametres* fenetre = FenetreParametresOuverte();
  return fenetre != nullptr && fenetre->GroupesDeTravail() != nullptr;
}
bool TApplicationMenusBase::PageParametresDisponible(std::string_view groupe, std::string_view onglet) const {
  IFenetreParametres* fenetre = FenetreParametresOuverte();
  TGroupesDeTravail* groupes = fenetre != nullptr ? fenetre->GroupesDeTravail() : nullptr;
  const TGroupeDeTravail* g = groupes != nullptr ? groupes->Chercher(std::string(groupe)) : nullptr;
  // The tab is looked for among the group's children, and the result is false as soon as one link
  // of the chain is absent: window, groups, group, children or tab.
  const TObjetAffichage* o = g != nullptr && g->Enfants != nullptr ? g->Enfants->Chercher(std::string(onglet)) : nullptr;
  return o != nullptr && o->EstDisponible();
}
// The class list mixes classes and parts, and the group list may hold rows that are not groups, so
// the resource's own genre decides and not the list.
bool TApplicationMenusBase::LigneClasseSelectionnee() const { return ficheMenusSelectionDeGenre(3, grClasse); }
bool TApplicationMenusBase::LignePartieSelectionnee() const { return ficheMenusSelectionDeGenre(3, grPartieClasse); }
bool TApplicationMenusBase::LigneGroupeSelectionnee() const { return ficheMenusSelectionDeGenre(5, grGroupe); }
bool TApplicationMenusBase::SalleMultipleOuSansParent() const {
  // The room rules work on the base's tables and the numbers of the selected rooms; this class
  // gathers both and holds no rule of its own.
  return etatmenus::SalleMultipleOuSansParent(BaseLue(), ficheMenusSallesSelectionnees());
}
bool TApplicationMenusBase::SalleGeneratrice() const {
  return etatmenus::SalleGeneratrice(BaseLue(), ficheMenusSallesSelectionnees());
}
bool TApplicationMenusBase::SalleDansGroupeRetablissable() const {
  return etatmenus::SalleDansGroupeRetablissable(BaseLue(), ficheMenusSallesSelectionnees());
}
bool TApplicationMenusBase::CoursSelectionnePersonnalise() const {
  return etatmenus::CoursPersonnalise(BaseLue(), ficheMenusSelectionnes(7));
}
bool TApplicationMenusBase::GroupeSupprimableSelectionne() const {
  return etatmenus::GroupeSupprimable(BaseLue(), ficheMenusGroupesSelectionnes());
}

TApplicationMenusBase::TApplicationMenusBase() {
  // The clipboard needs a running Qt GUI application. Without one TextePressePapier keeps its
  // initial value and there is no connection to undo.
  if (QGuiApplication::instance() == nullptr) return;
  QClipboard* pressePapier = QGuiApplication::clipboard();
  // The answer is read once and then renewed by dataChanged, so that a menu refresh reads a flag
  // and does not query the clipboard.
  TextePressePapier = !pressePapier->text().isEmpty();
  SuiviPressePapier = QObject::connect(pressePapier, &QClipboard::dataChanged, pressePapier,
                                       [this, pressePapier] { TextePressePapier = !pressePapier->text().isEmpty(); });
}

// The connection is tied to the clipboard, which lives on after this object, and its lambda uses
// this: left connected, it would write into freed memory at the next copy.
TApplicationMenusBase::~TApplicationMenusBase() { QObject::disconnect(SuiviPressePapier); }

bool TApplicationMenusBase::PressePapierAvecTexte() const { return TextePressePapier; }

bool TApplicationMenusBase::MenuDebutAffiche() const {
  const TFenetrePrincipale* fenetre = Fenetre();
  const IFicheMenus* fiche = FicheMenusProgramme();
  // Before the form has registered itself, or without a window, the base decides: the start menu
  // goes with no loaded base.
  if (fenetre == nullptr || fiche == nullptr) return !BaseChargee();
  return fenetre->menuWidget() == fiche->MenuDebut();
}

// --- The recent bases of the session values ----------------------------------------------------

int TBasesRecentesSession::NombreBases() const { return LireNombreBasesMemorisees(2 * 5); }
void TBasesRecentesSession::EnregistrerNombreBases(int nombre) { EcrireNombreBasesMemorisees(nombre); }
QString TBasesRecentesSession::LireBaseRecente(int base) const { return QString::fromStdString(BaseMemorisee(base)); }
void TBasesRecentesSession::EcrireBaseRecente(int base, const QString& chemin) {
  // The number is part of the key: base 3 is kept under "Base 3".
  EcrireValeurSession("Base " + std::to_string(base), chemin.toStdString());
}

void DefinirMenuFenetre(QMainWindow* fenetre, QMenuBar* menu) {
  // Setting the same menu again is left out, as it would hide the bar and lay the window out for
  // nothing.
  if (fenetre == nullptr || fenetre->menuWidget() == menu) return;
  // menuWidget is asked and not menuBar, because Qt's menuBar creates an empty bar when the window
  // has none.
  if (QWidget* ancien = fenetre->menuWidget()) {
    // The layout forgets it first, so that the window does not free it.
    fenetre->layout()->setMenuBar(nullptr);
    ancien->hide();
  }
  fenetre->setMenuBar(menu);
  // A bar that was replaced earlier had been hidden, so it must be shown when it comes back.
  if (menu != nullptr) menu->show();
}

// --- The idle service --------------------------------------------------------------------------

class TServiceRafraichissementMenus : public IService {
 public:
  // The reference needs the form to outlive the service; the form's destructor withdraws the
  // service first.
  explicit TServiceRafraichissementMenus(TFicheMenus& fiche) : Fiche(fiche) {}
  virtual ~TServiceRafraichissementMenus() = default;
  std::int32_t QueryInterface(const TGUID& iid, void** obj) override {
    // The two interfaces answered share one pointer; any other identifier sets the result to null
    // and returns E_NOINTERFACE.
    if (iid == IService::IID || iid == IInterface::IID) {
      *obj = static_cast<IService*>(this);
      return S_OK;
    }
    *obj = nullptr;
    return E_NOINTERFACE;
  }
  // The form owns the service: references are not counted.
  std::int32_t _AddRef() override { return 1; }
  std::int32_t _Release() override { return 1; }
  std::string GetNom() override { return "TFicheMenusVedaderir"; }
  // The active state is kept in the form, so the form can stop its own refresh by clearing its
  // flag.
  bool GetActif() override { return Fiche.Actif; }
  void SetActif(bool actif) override { Fiche.Actif = actif; }
  // The service repeats: it stays registered after a run, and a request to change that is ignored.
  bool GetUneSeuleFois() override { return false; }
  void SetUneSeuleFois(bool) override {}
  TObject* Executer() override {
    // Tested again at the run, since the form may have been switched off after the service was
    // chosen. There is no result object to hand back.
    if (Fiche.Actif) Fiche.RafraichirAuRepos();
    return nullptr;
  }

 private:
  TFicheMenus& Fiche;
};

// --- The form ----------------------------------------------------------------------------------

TFicheMenus::TFicheMenus(std::unique_ptr<IApplicationMenus> application) : Application(std::move(application)) {
  // FormCreate is not called here: it relies on methods of the derived class, which virtual calls
  // cannot reach while this base is under construction.
  setObjectName(QStringLiteral("FicheMenus"));
}

TFicheMenus::~TFicheMenus() {
  // Raised before anything is taken down, since the deletions below can make the main window lay
  // itself out.
  Destruction = true;
  Actif = false;
  // Withdrawn before the members go, so that no idle pass runs on a half-destroyed form.
  if (Service) TServicesApplication::Retirer(Service.get());
  // Another form may have registered itself meanwhile; its registration is left alone.
  if (FicheMenusProgramme() == this) DefinirFicheMenusProgramme(nullptr);
  if (ContexteKit() != nullptr) {
    TServicesRouvrir& rouvrir = ServicesRouvrir();
    // The recent-bases object is a member of this form, so the pointer to it is withdrawn, but one
    // installed by somebody else is kept.
    if (BasesPrises && rouvrir.Bases == &BasesSession) rouvrir.Bases = nullptr;
    // The three hooks capture this form and must not outlast it.
    rouvrir.SurRouvrirBase = nullptr;
    rouvrir.SurNombreBasesChange = nullptr;
    rouvrir.DonneesSkinApplication = nullptr;
  }
  CoursConserves.clear();
  Popup.reset();
  // The bars are followed by guarded pointers: when the main window has already destroyed its menu
  // bar, the pointer reads null and the delete does nothing.
  delete MenuChargeBarre.data();
  delete MenuDebutBarre.data();
}

void TFicheMenus::FormCreate() {
  // The captions made of several texts and the developer menus are settled with the model.
  Creation.LecturePROSEC = App().Fonctionnalite("LecturePROSEC");
  Creation.ImportKLUDA = App().Fonctionnalite("ImportKLUDA");
  Creation.NomBaseAdministrative = Creation.LecturePROSEC ? "PROECO" : "GEP";
  Creation.MenusDeveloppeur = MenusDeveloppeurAutorises(LireValeurSession("TestsAutomatiques"),
                                                        LireValeurSession("MenuBREVANOR"), App().ModeDebug(),
                                                        App().Administrateur());
  ModeleMenus = CreerModeleMenus(Creation);
  // The widgets are made from the model, so what follows can find them by name with Action and
  // SousMenu.
  ConstruireMenus();
  // Every item known by its name to the main interfacer.
  if (TInterfaceurPrincipal* principal = InterfaceurPrincipal()) {
    principal->EnregistrerMenu(MenuDebutBarre);
    principal->EnregistrerMenu(MenuChargeBarre);
  }
  // The start menu is the main window's menu.
  SuivreFenetre();
  DonnerImages();
  for (std::string_view nom : {"CmdConfigExportAutoMorVane", "CmdGenererGroupeMorvane"})
    if (TElementMenu* morvane = ModeleMenus.Element(nom)) morvane->Visible = App().Fonctionnalite("GestionMorvane");
  if (TElementMenu* pp = ModeleMenus.Element("CmdAffecterPPClasses")) pp->Enabled = true;
  CocherLangue();
  // The handlers: the File menu's, those of the other menus over the commands' context, then
  // the form's own.
  DeclarerCommandesFichier(GestionnairesMenus, *this);
  // Kept as a member because the editing and placement handlers declared below work on it for as
  // long as the form lives.
  Contexte = App().CreerContexteCommandes(*this);
  DeclarerCommandesEditer(GestionnairesMenus, *Contexte);
  DeclarerCommandesPlacement(GestionnairesMenus, *Contexte);
  GestionnairesMenus.Definir("SortieEditionListe", [this](const TElementMenu&) { SortieEditionListe(); });
  // Declared empty, so that the click is a known command that does nothing.
  GestionnairesMenus.Definir("Assistance1Click", [](const TElementMenu&) {});
  GestionnairesMenus.Avertir = [](const std::string& message) {
    (void)AfficherMessage(false, message, std::string(), 3, MDBOk);  // a notice: no answer
  };
  MettreAJourMenuAssistance();
  // The hooks of the reopen lists.
  TServicesRouvrir& rouvrir = ServicesRouvrir();
  if (rouvrir.Bases == nullptr) {  // a test's recent bases stay
    rouvrir.Bases = &BasesSession;
    BasesPrises = true;
  }
  // The rank comes from the item clicked in a reopen list.
  rouvrir.SurRouvrirBase = [this](int rang) { RechargerBaseNumeroClick(rang); };
  // When the number of remembered bases changes, the three lists are built again.
  rouvrir.SurNombreBasesChange = [this] { RafraichirListesRouvrir(); };
  rouvrir.DonneesSkinApplication = [this] { return App().SkinFenetres(); };
  RafraichirListesRouvrir();
  CoursConserves.clear();
  // What the steps above wrote in the model reaches the widgets here, before the form is made
  // known.
  CopierEtatSurActions();
  // Published once the menus are built and filled: until then FicheMenusProgramme does not give
  // this form, and MenuDebutAffiche falls back on whether a base is loaded.
  DefinirFicheMenusProgramme(this);
  // The refresh at every idle pass of the loop: group 0, the middle priority, active.
  Service = std::make_unique<TServiceRafraichissementMenus>(*this);
  (void)TServicesApplication::Enregistrer(Service.get(), 0, 1, true);
}

void TFicheMenus::ConstruireMenus() {
  for (const std::string& menu : ModeleMenus.Menus()) {
    const bool debut = menu == "MenuDebut";
    // Made without a parent; the window takes the bar as its child when it is set as its menu, and
    // the form's destructor deletes what remains.
    auto* barre = new TBVMainMenu(nullptr);
    barre->setObjectName(QString::fromStdString(menu));
    ficheMenusApparence(*barre, debut ? 16 : 18, 0xECECEC);
    (debut ? MenuDebutBarre : MenuChargeBarre) = barre;
    // The children of the menu go straight on the bar, hence the null parent; deeper levels are
    // built by the recursion.
    for (const std::string& enfant : ModeleMenus.Item(menu).Enfants)
      ConstruireElement(ModeleMenus.Item(enfant), *barre, nullptr);
    // Called when the bar has its items, as the last step of its construction.
    barre->Loaded();
  }
  Popup = std::make_unique<TBVPopupMenu>(nullptr);
  Popup->setObjectName(QStringLiteral("PopupReouvrir"));
  ficheMenusApparence(*Popup, 18, 0xE2E2E2);
  Popup->SetMenuAnimation(0);
}

// Makes the widget of one model item and, for a sub-menu, of what lies under it. A null parent
// means directly on the bar, and avant, when given, is the action that the new one must precede.
void TFicheMenus::ConstruireElement(const TElementMenu& e, TBVMainMenu& barre, QMenu* parent, QAction* avant) {
  const QString texte = QString::fromStdString(e.Legende);
  const std::string nom = e.Nom;
  QAction* a = nullptr;
  // The reopen lists have no children in the model because their rows are added at run time, but
  // they must still be sub-menus for RemplirListeRouvrir to fill.
  if (!e.Enfants.empty() || ficheMenusListeRouvrir(nom)) {
    auto* sousParent = dynamic_cast<TBVPopupMenu*>(parent);
    TBVPopupMenu* m = sousParent != nullptr ? barre.AjouterSousMenu(sousParent, texte) : barre.AjouterMenu(texte);
    m->setObjectName(QString::fromStdString(nom + "Menu"));
    a = m->menuAction();
    // AjouterSousMenu and AjouterMenu take no position, so the place is corrected afterwards;
    // inserting an action that the widget already holds moves it.
    if (avant != nullptr) {
      QWidget* hote = parent != nullptr ? static_cast<QWidget*>(parent) : &barre;
      hote->insertAction(avant, a);  // moved before the item it replaces
    }
    SousMenus[nom] = m;
    // The children are given no avant, so they are added in the order of the model.
    for (const std::string& enfant : e.Enfants) ConstruireElement(ModeleMenus.Item(enfant), barre, m);
    // A top-level item's click (the drop-down opens).
    if (!e.Gestionnaire.empty())
      connect(m, &QMenu::aboutToShow, this, [this, nom] { ProtegerGestionnaire([&] { (void)ExecuterMenu(nom, nullptr); }); });
  } else if (e.Separateur) {
    a = parent != nullptr ? parent->addSeparator() : barre.addSeparator();
  } else {
    QWidget* hote = parent != nullptr ? static_cast<QWidget*>(parent) : &barre;
    a = new QAction(texte, hote);
    a->setProperty("AvecClic", true);  // a command, not a title row
    // With a null avant Qt adds the action at the end, which is the case of a first construction.
    hote->insertAction(avant, a);
    // The name is captured and not the element: the item is looked up in the model at the click,
    // so the handler sees its state of that moment.
    DefinirClicMenu(a, [this, nom](QObject* sender) { (void)ExecuterMenu(nom, sender); });
    // The click procedure is read again at each trigger, so one set later with DefinirClicMenu is
    // the one that runs. The action is also the connection's context, which ends with it.
    connect(a, &QAction::triggered, a, [a] {
      if (const TProcedureNotification clic = ClicMenu(a)) ProtegerGestionnaire([&] { clic(a); });
    });
  }
  a->setObjectName(QString::fromStdString(nom));
  // Writing over an existing name makes Action return the new widget; SynchroniserStructure
  // therefore takes hold of the old one before a rebuild.
  Actions[nom] = a;
}

void TFicheMenus::DonnerImages() {
  // Gives the items their picture index in the model; names that this edition's model does not
  // have are passed over.
  for (const TImageElementMenu& ligne : ficheMenusImagesElements)
    for (const char* nom : ligne.Elements)
      if (nom != nullptr)
        if (TElementMenu* e = ModeleMenus.Element(nom)) e->Image = ligne.Image;
  // The lists: the size of "VerrouRouge", each picture drawn over fuchsia, fuchsia its
  // transparent colour; the start menu's holds the flag alone.
  const auto liste = [this](const std::vector<std::string>& noms) {
    auto images = std::make_shared<TListeImages>();
    // When that picture is absent the list keeps its default size.
    if (const QImage* modele = App().Image("VerrouRouge"); modele != nullptr && !modele->isNull()) {
      images->Largeur = modele->width();
      images->Hauteur = modele->height();
    }
    for (const std::string& nom : noms) {
      // Each name yields a picture of the list's size, blank when the name is empty or unknown, so
      // that the pictures after it keep their index.
      QImage toile(images->Largeur, images->Hauteur, QImage::Format_ARGB32);
      toile.fill(Qt::transparent);
      if (const QImage* image = nom.empty() ? nullptr : App().Image(nom); image != nullptr && !image->isNull()) {
        QPainter p(&toile);
        p.drawImage(0, 0, *image);
      }
      QImage transparente;
      DessinerSurFondTransparent(toile, transparente, 0xFF00FF);
      images->Images.push_back(std::move(transparente));
    }
    return images;
  };
  ImagesCharge = liste(ImagesMenuCharge(Creation));
  const std::string drapeau = DrapeauMenus(Creation);
  const std::shared_ptr<TListeImages> imagesDebut = liste({drapeau});
  ModeleMenus.PourChaque([&](const TElementMenu& e) {
    QAction* a = Action(e.Nom);
    // A negative index means an item without a picture.
    if (e.Image < 0 || a == nullptr) return;
    // The start menu has its own list: the flag alone.
    const bool debut = ficheMenusRacine(ModeleMenus, e) == "MenuDebut";
    const TListeImages& images = debut ? *imagesDebut : *ImagesCharge;
    const auto indice = static_cast<std::size_t>(e.Image);
    // An absent flag leaves a blank picture in the list; the item then gets no icon, which avoids
    // an empty square. The flag is the start list's one picture and number 7 of the other list.
    const bool vide = debut ? drapeau.empty() : indice == 7 && drapeau.empty();
    // Recorded even when no icon follows: CopierEtatSurActions compares this index with the
    // model's, and would otherwise put the blank picture on the item.
    if (!debut) SetIndexImageAction(a, e.Image);
    if (indice >= images.Images.size() || vide) return;
    a->setIcon(QIcon(QPixmap::fromImage(images.Images[indice])));
  });
}

void TFicheMenus::CocherLangue() {
  // The model alone is changed; the widgets follow at the next CopierEtatSurActions.
  PreparerMenuLangue(ModeleMenus, TChangementDeLangue::MenuChangementDeLangueVisible(), CodeLangueModuleRessources());
}

TBVMainMenu* TFicheMenus::MenuCharge() const { return MenuChargeBarre.data(); }
TBVMainMenu* TFicheMenus::MenuDebut() const { return MenuDebutBarre.data(); }
TBVPopupMenu* TFicheMenus::PopupReouvrir() const { return Popup.get(); }

QAction* TFicheMenus::Action(std::string_view nom) const {
  const auto it = Actions.find(nom);
  // Null for an unknown name, and also for an action that Qt has destroyed with its menu, since
  // the map holds guarded pointers.
  return it != Actions.end() ? it->second.data() : nullptr;
}

QMenu* TFicheMenus::SousMenu(std::string_view nom) const {
  const auto it = SousMenus.find(nom);
  return it != SousMenus.end() ? it->second.data() : nullptr;
}

void TFicheMenus::SynchroniserStructure() {
  bool change = false;
  // Actions of items gone from the model (a sub-menu takes its own sub-items with it).
  for (auto it = SousMenus.begin(); it != SousMenus.end();) {
    if (!ModeleMenus.Element(it->first) && !ficheMenusListeRouvrir(it->first)) {
      delete it->second.data();
      it = SousMenus.erase(it);
      change = true;
    } else {
      ++it;
    }
  }
  for (auto it = Actions.begin(); it != Actions.end();) {
    if (!ModeleMenus.Element(it->first)) {
      delete it->second.data();
      // Erasing returns the next position, which keeps the loop valid while entries leave the map.
      it = Actions.erase(it);
      change = true;
    } else {
      ++it;
    }
  }
  // Items whose kind changed: rebuilt in place, before their old action.
  std::vector<std::string> aRefaire;
  ModeleMenus.PourChaque([&](const TElementMenu& e) {
    // Left out are the menus themselves, the reopen lists, which are sub-menus even without
    // children, and items that have no widget to replace.
    if (e.Parent.empty() || ficheMenusListeRouvrir(e.Nom) || Action(e.Nom) == nullptr) return;
    // The two sides agree when the widget suits the item. An item that gained two children but is
    // still a plain action gives false against true, and is rebuilt; one that lost its children
    // gives true against false, and becomes a command.
    if (e.Enfants.empty() == (SousMenus.find(e.Nom) == SousMenus.end())) return;
    aRefaire.push_back(e.Nom);
  });
  // The rebuild waits for the end of the traversal, as it changes the two maps that the test above
  // reads.
  for (const std::string& nom : aRefaire) {
    const TElementMenu& e = ModeleMenus.Item(nom);
    TBVMainMenu* barre = ficheMenusRacine(ModeleMenus, e) == "MenuDebut" ? MenuDebutBarre.data() : MenuChargeBarre.data();
    if (barre == nullptr) continue;
    // An item right under a menu has its place on the bar, hence null; deeper, the parent is the
    // sub-menu of that name.
    QMenu* parent = ModeleMenus.Item(e.Parent).Parent.empty() ? nullptr : SousMenu(e.Parent);
    // The old widgets are held here because ConstruireElement overwrites their entries in the
    // maps.
    QPointer<QAction> ancienne = Action(nom);
    QPointer<QMenu> ancienMenu = SousMenu(nom);
    // Removed first, so that an item turned into a command leaves no sub-menu under its name.
    SousMenus.erase(nom);
    // The old action is still in the menu at this point and marks the place of the new one; it can
    // be deleted just after.
    ConstruireElement(e, *barre, parent, ancienne.data());
    // A sub-menu's action goes with the sub-menu, so one delete is enough in either case.
    if (ancienMenu) delete ancienMenu.data();
    else delete ancienne.data();
    change = true;
  }
  // The bars are registered again just when widgets were made or removed, since the interfacer
  // knows the items by name.
  if (!change) return;
  for (TBVMainMenu* barre : {MenuDebutBarre.data(), MenuChargeBarre.data()})
    if (barre != nullptr)
      if (TInterfaceurPrincipal* interfaceur = InterfaceurPrincipal()) interfaceur->EnregistrerMenu(barre);
}

void TFicheMenus::SuivreOrdreModele() {
  for (const auto& [nom, menu] : SousMenus) {
    const TElementMenu* e = ModeleMenus.Element(nom);
    // A sub-menu with fewer than two items has no order to restore.
    if (menu == nullptr || e == nullptr || e->Enfants.size() < 2) continue;
    std::vector<QAction*> voulu;
    for (const std::string& enfant : e->Enfants)
      if (QAction* a = Action(enfant)) voulu.push_back(a);
    // The model's sub-items in the order the menu holds them (its other entries aside).
    std::vector<QAction*> tenu;
    // Entries that the model does not name, such as rows added by other code, are left out of the
    // comparison and do not cause a move.
    for (QAction* a : menu->actions())
      if (std::find(voulu.begin(), voulu.end(), a) != voulu.end()) tenu.push_back(a);
    if (tenu == voulu) continue;
    // Each item from the second on put just after the one the model gives before it.
    for (std::size_t i = 1; i < voulu.size(); ++i) {
      // The list is read again at each turn because the previous move changed it. For a wanted
      // order A, B, C and a menu holding B, A, C, B is taken out and put before C; then C already
      // follows B and stays.
      const QList<QAction*> actions = menu->actions();
      const auto rang = actions.indexOf(voulu[i - 1]);
      // When the item before it is the last of the menu this is null, and insertAction then adds
      // at the end.
      QAction* apres = rang + 1 < actions.size() ? actions[rang + 1] : nullptr;
      if (apres == voulu[i]) continue;
      menu->removeAction(voulu[i]);
      menu->insertAction(apres, voulu[i]);
    }
  }
}

void TFicheMenus::CopierEtatSurActions() {
  // The structure comes first, so that the actions exist, then their order, then their state.
  // Properties are written when they differ, since this runs at each idle refresh.
  SynchroniserStructure();
  SuivreOrdreModele();
  for (const auto& [nom, a] : Actions) {
    const TElementMenu* e = ModeleMenus.Element(nom);
    if (a == nullptr || e == nullptr) continue;
    if (a->isVisible() != e->Visible) a->setVisible(e->Visible);
    // A hidden action reads as disabled.
    if (a->isEnabled() != (e->Enabled && e->Visible)) a->setEnabled(e->Enabled);
    // A separator has no caption, tick, shortcut or picture to follow.
    if (e->Separateur) continue;
    const QString texte = QString::fromStdString(e->Legende);
    if (a->text() != texte) a->setText(texte);
    if (a->isChecked() != e->Checked) {
      // Qt ignores setChecked on an action that is not checkable, so this comes first. The action
      // stays checkable when its tick goes away.
      if (e->Checked) a->setCheckable(true);
      a->setChecked(e->Checked);
    }
    const QKeySequence raccourci(QString::fromStdString(e->Raccourci));
    if (a->shortcut() != raccourci) a->setShortcut(raccourci);
    // A picture the rules changed (the lock pictures by work group), from `MenuCharge`'s list.
    if (e->Image != IndexImageAction(a) && ImagesCharge && ficheMenusRacine(ModeleMenus, *e) == "MenuCharge") {
      const auto indice = static_cast<std::size_t>(e->Image);
      SetIndexImageAction(a, e->Image);
      // A negative index or one beyond the list removes the icon; the sign is tested because the
      // conversion above turns a negative value into a very large one.
      a->setIcon(e->Image >= 0 && indice < ImagesCharge->Images.size() ? QIcon(QPixmap::fromImage(ImagesCharge->Images[indice]))
                                                                     : QIcon());
    }
  }
}

void TFicheMenus::AppliquerBoutonsOutils(const TEtatBoutonsOutils& b) {
  TInterfaceurPrincipal* interfaceur = InterfaceurPrincipal();
  // The buttons are found by name through the interfacer; without it there is nothing to set.
  if (interfaceur == nullptr) return;
  bool disposer = false;
  // An empty optional leaves the button's visibility alone and sets just whether it is enabled.
  // Buttons that the window does not have are passed over.
  const auto regler = [&](const char* nom, std::optional<bool> visible, bool actif) {
    auto* bouton = qobject_cast<QWidget*>(interfaceur->Controle(nom));
    if (bouton == nullptr) return;
    // The two values are opposites, so equality means a change is due. isHidden tells the button's
    // own setting, whereas isVisible would also be false while the window is not shown.
    if (visible && bouton->isHidden() == *visible) {
      bouton->setVisible(*visible);
      disposer = true;
    }
    if (bouton->isEnabled() != actif) bouton->setEnabled(actif);
  };
  const bool avecBase = b.CollectionAffichages;
  regler("BtnCourrier", b.CourrierVisible, b.CourrierActif);
  regler("BtnEtiquette", b.EtiquetteVisible, b.EtiquetteActif);
  regler("BtnSMS", b.SMSVisible, b.SMSActif);
  // The save and print buttons are touched just while the display collection is there; otherwise
  // they keep their state.
  if (avecBase) {
    regler("SaveBtn", std::nullopt, b.Enregistrer);
    regler("PrintBtn", std::nullopt, b.Imprimer);
  }
  // Showing or hiding a button moves its neighbours, so the window is asked once, after the last
  // button, to bring itself up to date.
  if (disposer)
    if (TFenetrePrincipale* fenetre = App().Fenetre()) fenetre->ActualiserEtat();
}

void TFicheMenus::SuivreFenetre() {
  TFenetrePrincipale* fenetre = App().Fenetre();
  // Called at each refresh, but the work is done once for a given window; a new window is followed
  // afresh.
  if (fenetre == nullptr || fenetre == FenetreSuivie) return;
  FenetreSuivie = fenetre;
  // A window that already has a menu keeps it; the start menu fills an empty place.
  if (fenetre->menuWidget() == nullptr) DefinirMenuFenetre(fenetre, MenuDebutBarre);
  // Opening a File menu refills its reopen list.
  if (QMenu* fichier = SousMenu("Fichier1"))
    fenetre->EnregistrerMiseAJourMenu(fichier, [this] { RemplirListeRouvrir(SlotsDebut, SousMenu("RouvrirUneBaseDebut")); });
  if (QMenu* fichier = SousMenu("FileMenu"))
    fenetre->EnregistrerMiseAJourMenu(fichier, [this] { RemplirListeRouvrir(SlotsCharge, SousMenu("RouvrirUneBase")); });
}

void TFicheMenus::RafraichirAuRepos() {
  PassageAuRepos = true;
  // Lowers the flag when the function is left, also by an exception, so that a later refresh asked
  // by other code is not taken for the idle one.
  struct TFin {
    bool& Drapeau;
    ~TFin() { Drapeau = false; }
  } fin{PassageAuRepos};
  RafraichirMenus();
}

void TFicheMenus::RafraichirMenus() {
  // Only the idle pass's own refresh runs a deferred treatment, never one asked from inside
  // other work (a base's load or save, which ask the refresh of the main window); the flag is
  // taken at once, so that a refresh asked by the treatment itself runs none.
  const bool auRepos = std::exchange(PassageAuRepos, false);
  // The evaluation menu has no command: hidden at every pass.
  if (TElementMenu* evaluation = ModeleMenus.Element("PopUpTestEvaluation")) evaluation->Visible = false;
  // A main window made after the form takes the start menu at the first pass.
  SuivreFenetre();
  TFenetrePrincipale* fenetre = App().Fenetre();
  // From here on a null base stands for no loaded base, which selects the home screen branch
  // below.
  TNetBase* base = App().BaseChargee() ? App().BaseCourante() : nullptr;
  if (base != nullptr) {
    if (fenetre != nullptr) fenetre->CacherAccueil();
    // The positions of the base's tables are given back also when a rule fails.
    EmpilerPositionsBase(base);
    struct TDepiler {
      TNetBase* Base;
      ~TDepiler() { DepilerPositionsBase(Base); }
    } depiler{base};
    // The caption is the translated text followed by the file name without its folder: a base at
    // "/data/Test.ZoK" ends the caption with "Test.ZoK".
    if (TElementMenu* apropos = ModeleMenus.Element("CmdAProposDeLaBase"))
      apropos->Legende = TexteCle("FicMenusAProposBase") + " " + std::filesystem::path(base->GetChemin()).filename().string();
    // Run inside the saved positions, because the rules read the base's tables and may move their
    // current rows; the guard restores them at the end of this block.
    AppliquerReglesMenus();
  } else {
    // Without a base the home screen comes back, and the rules still run to set the menus for that
    // state.
    if (fenetre != nullptr) fenetre->AfficherAccueil();
    AppliquerReglesMenus();
  }
  // The rules write in the model; this is the step that makes their result visible.
  CopierEtatSurActions();
  App().LibererFichesInscrites();
  // Left for the end, when the menus are up to date and the positions of the tables have been
  // given back, since a deferred command may change or close the base.
  if (auRepos) (void)ExecuterTraitementDiffere();
}

TResultatMenu TFicheMenus::ExecuterMenu(const std::string& nom, QObject* sender) {
  (void)sender;  // a deferred command takes its item as its sender
  // The item is found by name at the moment of the run, and the result tells the caller what
  // became of the command.
  return ExecuterMenuParNom(ModeleMenus, nom, GestionnairesMenus);
}

const TElementMenu* TFicheMenus::ElementDuGestionnaire(std::string_view gestionnaire) const {
  // The item of the menu shown first, then any item that may run, then the first one.
  const std::string affiche = App().MenuDebutAffiche() ? "MenuDebut" : "MenuCharge";
  const TElementMenu* premier = nullptr;
  const TElementMenu* accessible = nullptr;
  const TElementMenu* montre = nullptr;
  ModeleMenus.PourChaque([&](const TElementMenu& e) {
    if (e.Gestionnaire != gestionnaire) return;
    if (premier == nullptr) premier = &e;
    if (!ModeleMenus.Accessible(e.Nom)) return;
    if (accessible == nullptr) accessible = &e;
    if (montre == nullptr && ficheMenusRacine(ModeleMenus, e) == affiche) montre = &e;
  });
  // An item that may not run is still returned as a last choice. ExecuterGestionnaire then goes
  // through ExecuterMenu with it, and does not call the handler directly as it does for a handler
  // without an item.
  return montre != nullptr ? montre : accessible != nullptr ? accessible : premier;
}

bool TFicheMenus::ExecuterGestionnaire(const std::string& gestionnaire, QObject* sender) {
  const TGestionnaireMenu* g = GestionnairesMenus.Trouver(gestionnaire);
  // False means that the name is unknown. True means that the handler exists, and not that the
  // command was carried out.
  if (g == nullptr) return false;
  if (const TElementMenu* e = ElementDuGestionnaire(gestionnaire)) {
    (void)ExecuterMenu(e->Nom, sender);
  } else {
    // A handler that no item names (a tool button's own).
    TElementMenu seul;
    seul.Gestionnaire = gestionnaire;
    (*g)(seul);
  }
  return true;
}

bool TFicheMenus::FicheSelectionVisible() {
  // The selection window is recognised by its class name among the top-level windows, which spares
  // this form a link to it.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (const auto* f = dynamic_cast<TBVCustomFormArrondie*>(w); f && f->isVisible() && f->NomClasse() == "TFicheSelection")
      return true;
  return false;
}

void TFicheMenus::CacherFicheSelection() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (const auto* f = dynamic_cast<TBVCustomFormArrondie*>(w); f && f->isVisible() && f->NomClasse() == "TFicheSelection")
      w->hide();
}

bool TFicheMenus::DifererSiSaisie(const std::string& gestionnaire, const TElementMenu& element) {
  // False tells the caller to go on at once, as nothing is being entered. True tells it to stop,
  // because the entry is being closed and the command is not run now.
  if (!TesterSaisieEnCours() && !FicheSelectionVisible()) return false;
  (void)TerminerSaisieEnCours(false);
  CacherFicheSelection();
  if (TInterfaceurPrincipal* principal = InterfaceurPrincipal()) {
    // The form may be destroyed before the treatment runs, so the lambda holds a guarded pointer
    // and copies of the names, not the element, which the model could have replaced by then.
    QPointer<TFicheMenus> fiche(this);
    (void)principal->DiffererTraitement(
        Action(element.Nom), false, [fiche, gestionnaire, nom = element.Nom](QObject*) {
          if (fiche == nullptr) return;
          const TGestionnaireMenu* g = fiche->GestionnairesMenus.Trouver(gestionnaire);
          if (g == nullptr) return;
          // Looked up again for its current state; if the item has left the model, the handler
          // still runs with an element rebuilt from the two names.
          if (const TElementMenu* e = fiche->ModeleMenus.Element(nom)) {
            (*g)(*e);
          } else {
            TElementMenu seul;
            seul.Nom = nom;
            seul.Gestionnaire = gestionnaire;
            (*g)(seul);
          }
        });
  }
  return true;
}

bool TFicheMenus::EnregistrerBaseCourante(bool ficheGlobale) {
  (void)ficheGlobale;
  // A false result here means that the save is put off and not that it failed; the deferred
  // treatment calls the same handler later.
  if (const TElementMenu* e = ModeleMenus.Element("CmdEnregistrer"); e && DifererSiSaisie("CmdEnregistrerClick", *e))
    return false;
  return EnregistrerBaseEtActualiser();
}

void TFicheMenus::SortieEditionListe() {
  // Closes the entry and the selection window without putting any command aside, unlike
  // DifererSiSaisie.
  if (!TesterSaisieEnCours() && !FicheSelectionVisible()) return;
  (void)TerminerSaisieEnCours(false);
  CacherFicheSelection();
}

void TFicheMenus::CacherFichesCoursEtConseils() {
  // The sheets are given after the form's creation by DefinirFichesCours, and may be null.
  if (Fiches == nullptr) return;
  Fiches->CacherFicheCours();
  Fiches->CacherFicheConseils();
}

void TFicheMenus::ConserverFicheCours() {
  if (Fiches == nullptr) return;
  // In a timetable group the courses now on the sheet are remembered; in another group the
  // remembered ones are put back on it.
  if (App().EstGroupeCourant("ZOK") || App().EstGroupeCourant("ZOKANNUEL")) {
    CoursConserves = Fiches->CoursAffiches();
    return;
  }
  std::vector<std::uint32_t> presents;
  // Courses deleted since they were remembered are left out, so the sheet is not filled with
  // numbers that no longer exist.
  for (std::uint32_t cours : CoursConserves)
    if (Fiches->CoursExiste(cours)) presents.push_back(cours);
  Fiches->RemplirFicheCours(presents);
}

void TFicheMenus::AjusterRaccourciPressePapier() {
  if (!App().BaseChargee()) return;
  TElementMenu* e = ModeleMenus.Element("CmdImporterPressePapier");
  if (e == nullptr) return;
  const std::uint8_t genre = App().GenreAffichageCourant();
  // Elsewhere it has no shortcut: Ctrl+V goes to the control that has the focus.
  e->Raccourci = genre >= 1 && genre <= 8 && App().ListeAffichageAFocus() ? "Ctrl+V" : "";
  // Set on the action at once: waiting for the next CopierEtatSurActions would let a key press in
  // between go to the wrong place.
  if (QAction* a = Action(e->Nom)) a->setShortcut(QKeySequence(QString::fromStdString(e->Raccourci)));
}

// --- The reopen lists --------------------------------------------------------------------------

void TFicheMenus::MettreAJourListeRouvrir(TSlotsRouvrir& emplacements) {
  // The rows are brought up to date first, since the separator depends on which of them are
  // visible.
  MettreAJourMenuRouvrir(emplacements);
  // The separator shows only under a remembered base.
  bool base = false;
  // A row stands for a base when its number is above 0; one visible row of this kind is enough to
  // show the separator.
  for (const QPointer<QAction>& a : emplacements)
    if (a != nullptr && BaseDeItem(a) > 0 && a->isVisible()) base = true;
  for (const QPointer<QAction>& a : emplacements)
    if (a != nullptr && a->isSeparator()) a->setVisible(base);
}

void TFicheMenus::RemplirListeRouvrir(TSlotsRouvrir& emplacements, QMenu* menu) {
  // The sub-menu may be absent from this edition's model or already destroyed; the list is then
  // left as it is.
  if (menu == nullptr) return;
  CreerMenuRouvrir(emplacements, menu);
  MettreAJourListeRouvrir(emplacements);
}

void TFicheMenus::RafraichirListesRouvrir() {
  // Each list has its own slots, because an action's place belongs to the menu it was made for.
  RemplirListeRouvrir(SlotsDebut, SousMenu("RouvrirUneBaseDebut"));
  RemplirListeRouvrir(SlotsCharge, SousMenu("RouvrirUneBase"));
  RemplirPopupReouvrir();
}

void TFicheMenus::RemplirPopupReouvrir() { RemplirListeRouvrir(SlotsPopup, Popup.get()); }

void TFicheMenus::RechargerBaseNumeroClick(int rang) {
  // During an entry in a cell the request is dropped, so the base is not changed under the editor.
  if (TesterSaisieEnCours()) return;
  IBasesRecentes* bases = ServicesRouvrir().Bases;
  // Without a recent-bases object the session values are read directly.
  const std::string chemin = bases != nullptr ? bases->LireBaseRecente(rang).toStdString() : BaseMemorisee(rang);
  // A single space counts as an empty place, like an empty text; a file that has gone leads to the
  // message below.
  if (!chemin.empty() && chemin != " " && platform::FichierExiste(chemin)) {
    // The window opens the base when there is one; otherwise the base is opened without it. In
    // both calls the second argument is false.
    if (TFenetrePrincipale* fenetre = App().Fenetre())
      (void)fenetre->OuvrirBase(chemin, false);
    else
      (void)OuvrirFichierBase(chemin, false);
  } else {
    (void)AfficherMessage(false, TexteCle("FicMenusBasePasAccessible"), std::string(), 3, MDBOk);
  }
  // The remembered course numbers belong to the base in use before, and would name other courses
  // in the new one.
  CoursConserves.clear();
}

// --- The single-user form ----------------------------------------------------------------------

TFicheMenusVedaderir::TFicheMenusVedaderir(std::unique_ptr<IApplicationMenus> application)
    : TFicheMenus(application ? std::move(application)
                              : CreerApplicationMenusZOK(TApplicationClientServeurGraphiqueZOK::ApplicationGraphiqueZOK())) {
  // Called here and not in the base class, because it calls MettreAJourMenuAssistance, which this
  // class defines and which can be reached once the base part is built.
  FormCreate();
}

void TFicheMenusVedaderir::AppliquerReglesMenus() {
  // One context serves one pass: it writes the items' state in the model and leaves that of the
  // tool buttons in Boutons, which is then applied to the window.
  TContexteMiseAJourMenusVedaderir contexte(App(), App().BaseChargee());
  contexte.MettreAJour(Modele());
  AppliquerBoutonsOutils(contexte.Boutons);
}

void TFicheMenusVedaderir::MettreAJourMenuAssistance() {
  TModeleMenus& m = Modele();
  for (std::string_view nom : {"TelechargerUneMiseAJour1", "ActivationeMiseAJourAuto", "CmdTelechargerUneMiseAjour",
                               "CmdActivationMiseAJourAuto", "N13", "N17"})
    if (TElementMenu* e = m.Element(nom)) e->Visible = true;
  // Automatic updating is on unless the value is exactly "0", so an empty value counts as on.
  const bool automatique = LireValeurSession("MAJ Automatique") != "0";
  const std::string legende = TexteRessource(automatique ? RS_DesactiverMajAuto : RS_ActiverMajAuto);
  // The same command exists in the start menu and in the menu of a loaded base, and both captions
  // must agree.
  for (std::string_view nom : {"ActivationeMiseAJourAuto", "CmdActivationMiseAJourAuto"})
    if (TElementMenu* e = m.Element(nom)) e->Legende = legende;
  // Copied at once, so that a new caption shows without waiting for the next refresh.
  CopierEtatSurActions();
}

std::unique_ptr<IApplicationMenus> CreerApplicationMenusZOK(TApplicationClientServeurGraphiqueZOK& application) {
  // The returned object keeps a reference to the application, which must live longer than the form
  // that receives it.
  return std::make_unique<TApplicationMenusZOK>(application);
}

void DeclarerFicheMenus(TServicesShell& shell, std::function<std::unique_ptr<IFichesCoursEtConseils>()> creerFiches) {
  struct TFormeEtFiches {
    // Declared before the form so that it is destroyed after it: the form holds a plain pointer to
    // these sheets.
    std::unique_ptr<IFichesCoursEtConseils> Fiches;
    std::unique_ptr<TFicheMenusVedaderir> Forme;
  };
  // Shared by the two functions below, the one that creates and the one that frees, and it lives
  // as long as either of them.
  auto etat = std::make_shared<TFormeEtFiches>();
  // The context menus' registry, built from the form's items, goes with it.
  shell.CreateursFiches.push_back({"TFicheMenusVedaderir",
                                   [etat, creer = std::move(creerFiches)] {
                                     // The form comes first, so that it is already registered when
                                     // the sheets are created; they are handed to it afterwards.
                                     etat->Forme = std::make_unique<TFicheMenusVedaderir>();
                                     if (creer) etat->Fiches = creer();
                                     // Without a creator this passes null, and the form's methods
                                     // for the sheets then do nothing.
                                     etat->Forme->DefinirFichesCours(etat->Fiches.get());
                                   },
                                   [etat] {
                                     // Freed in the reverse order of use: the context menus rest
                                     // on the form's items, and the form points to the sheets.
                                     TMainMenuContextuel::Liberer();
                                     etat->Forme.reset();
                                     etat->Fiches.reset();
                                   }});
}

}  // namespace brevanor
