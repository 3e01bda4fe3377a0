/*
 * Builds the two teacher lists on the shared list form and registers their makers under class
 * names. The constructors hang the catalogue, deletion, statistics and sort behaviour on
 * callbacks, which read the base and the program's answers when they run. Lists built over one
 * base share a single list state, so the career list changes the sort criterion for the others
 * while it is installed and puts it back in Detacher. Makers of further lists wait in a map until
 * EnregistrerListesProfesseurs supplies the base source and the services they need.
 */
#include "ui/sheets/members/ListesProfesseurs.h"

#include <map>
#include <stdexcept>
#include <string>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/absences/RelationsRemplacantMatiere.h"
#include "model/orders/ResultatParCode.h"
#include "model/settings/DemiPensionAcces.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/EditionProfesseurs.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/models/ModificationsListes.h"
#include "ui/sheets/members/ListesClassesGroupes.h"
#include "ui/sheets/teachers/ColonnesCarriere.h"

namespace brevanor {

constexpr TChaineDeRessource RS_AfficherFicheVS{"FicheListeVSProfesseurs_RS_AfficherFicheVS", "Afficher la fiche de renseignements VS"};

namespace {

constexpr int lpfLargeurBouton = 190;

// The columns as the shape takes them: the title keys translated and joined; a career column
// without title of its own takes the career columns' hint.
std::vector<TColonneFicheListe> lpfColonnes(const std::vector<TColonneListeMembre>& colonnes) {
  std::vector<TColonneFicheListe> r;
  for (const TColonneListeMembre& c : colonnes) {
    std::string titre = TexteTitreColonne(c);
    // No title means either no key at all or an empty first key. The hint is then looked up by
    // column number, and a number that the career columns lack keeps the text from
    // TexteTitreColonne.
    if (c.Titre.empty() || c.Titre.front().empty())
      for (const TColonneFicheListe& carriere : ColonnesCarriere())
        if (carriere.Numero == c.Numero) titre = carriere.Aide;
    r.push_back({c.Numero, c.Largeur, titre});
  }
  return r;
}

std::vector<TColonneFicheListe> lpfColonnesVS() {
  // The masked columns come first and the displayed ones after them, so the form knows both kinds;
  // ApresCatalogue in the career list's constructor hides the masked ones again.
  TColonnesListeVSProfesseurs c = ColonnesListeVSProfesseurs();
  std::vector<TColonneListeMembre> toutes = c.Masquees;
  toutes.insert(toutes.end(), c.Affichees.begin(), c.Affichees.end());
  return lpfColonnes(toutes);
}

bool lpfDemiPension(TNetBase* base) {
  // An installed answer wins over the base's own setting, even when it is false. Without one, a
  // null base and a base of another type both give false, because the cast yields null for either.
  const TServicesListesProfesseurs& s = ServicesListesProfesseurs();
  if (s.DemiPension) return s.DemiPension(base);
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  return zok != nullptr && DemiPensionActive(zok->Infos().DemiPension);
}

bool lpfPasDUneHeure(TNetBase* base) { return ConditionsColonnesDeBase(base).PasDUneHeure; }

// The allowed bit of a teacher column's catalogue row of the work group (no row: nothing).
// The creation row's labels of both lists.
void lpfLibellesCreation(TBVSkinListe& l) {
  l.ListeInterne()->LibelleCreationCourt = QString::fromStdString(TraduireOuCle("FicListeProfesseurNouveauCourt"));
  l.ListeInterne()->LibelleCreationLong = QString::fromStdString(TraduireOuCle("FicListeProfesseurNouveauLong"));
}

void lpfAutoriser(ICatalogueColonnes& catalogue, std::uint8_t groupe, const TMembreFicheListe& membre, const char* colonne,
                  bool autorisee) {
  // The row is read whole, changed by one bit and written back, so its other options and fields
  // survive.
  const std::uint32_t n = NumeroLigneCatalogue(catalogue, groupe, membre, colonne);
  if (n == 0) return;
  TLigneCatalogueColonne l = catalogue.Lire(n);
  // The bitwise operators work on int, hence the cast back to the byte that Options holds.
  l.Options = autorisee ? static_cast<std::uint8_t>(l.Options | OptionColonneAffichable)
                        : static_cast<std::uint8_t>(l.Options & ~OptionColonneAffichable);
  catalogue.Ecrire(n, l);
}

// The teacher kind's answers that the kit gives both lists: the marked teachers are the teacher
// display's marked set (the copy of the selection a list form publishes), a refresh is every
// display's. The other answers keep their "none" default.
class TServicesProfesseursListes : public IServicesEditionProfesseurs {
 public:
  std::vector<std::uint32_t> ProfesseursMarques() override {
    if (ContexteKit() == nullptr) return {};
    const TypeTableauIndices& marques = SelectionsParGenre()[genreaffichage::Professeurs].SelectionReference;
    // The two ends select the vector's range constructor, so the caller gets its own copy and
    // later changes of the marks do not reach it.
    return {marques.Elements(), marques.Elements() + marques.Nombre()};
  }
  void ActualiserAffichages() override {
    // The qualified name is needed: inside the class the plain name finds this method, which takes
    // no argument, and not the free function.
    if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(true);
  }
  // The substitute-subject relations of the teacher in the base the course sheets work on.
  bool ARelationsRemplacant(std::uint32_t professeur) override {
    TNetBase* base = lpfBaseFiches();
    return base != nullptr && !RelationsDuRemplacant(base, professeur).empty();
  }
  bool SupprimerRelationsRemplacant(std::uint32_t professeur, std::string& refus) override {
    // The relations are read again from the base at the time of the deletion. refus is written
    // only when the deletion fails and an outcome object came back; a false answer with refus
    // untouched means no base or no explanation.
    TNetBase* base = lpfBaseFiches();
    if (base == nullptr) return false;
    TResultatParCode* r = nullptr;
    const bool fait = SupprimerRelationsRemplacantMatiere(base, RelationsDuRemplacant(base, professeur), &r);
    // The message is copied out before Liberer is given the object it comes from.
    if (!fait && r != nullptr) refus = r->Message();
    Liberer(r);
    return fait;
  }
  bool CreerRelationRemplacant(std::uint32_t professeur, std::uint32_t matiere, std::string& refus) override {
    TNetBase* base = lpfBaseFiches();
    if (base == nullptr) return false;
    // Null at the start, so that the test after the call can tell whether an outcome object was
    // given.
    TResultatParCode* r = nullptr;
    const bool fait = CreerRelationRemplacantMatiere(base, professeur, matiere, &r);
    if (!fait && r != nullptr) refus = r->Message();
    Liberer(r);
    return fait;
  }

 private:
  static TNetBase* lpfBaseFiches() {
    // The base is looked up at each call and not kept, so the answers follow the course sheets
    // when their context changes.
    TContexteFichesCours* k = ContexteFichesCours();
    return k != nullptr ? k->Base : nullptr;
  }
};

IServicesEditionProfesseurs& lpfServicesKit() {
  // One instance for the whole program: both lists store its address in AutresServices, so it must
  // outlive them.
  static TServicesProfesseursListes services;
  return services;
}

// The career list now installed, given as a reference to the pointer so that callers can replace
// it. Installer sets it; Detacher and the destructor clear it only if it still designates their
// own list, so a list that closes late does not wipe the entry of its successor.
TFicheListeVSProfesseursMembre*& lpfCarriereCourante() {
  static TFicheListeVSProfesseursMembre* f = nullptr;
  return f;
}

}  // namespace

// The address lies inside the Carriere object that the list owns, so it is good only while that
// list lives. Ask again at each use instead of keeping it.
TContexteEditionsCarriere* ContexteCarriereCourant() {
  TFicheListeVSProfesseursMembre* f = lpfCarriereCourante();
  return f != nullptr ? &f->Carriere->Contexte : nullptr;
}

IServicesEditionProfesseurs& ServicesKitProfesseursListes() { return lpfServicesKit(); }

TServicesListesProfesseurs& ServicesListesProfesseurs() {
  // The program fills this one instance. Each function is tested before its call in the lists,
  // since calling an empty std::function throws.
  static TServicesListesProfesseurs s;
  return s;
}

// ---- The teacher list

TFicheListeProfesseursMembre::TFicheListeProfesseursMembre(TServicesFichesListes& services, TListeProfesseursCourante& etat)
    : TFicheListe<TLogiqueProfesseurs>(*MembreFicheListe("TFicheListeProfesseurs"),
                                       lpfColonnes(ColonnesListeProfesseurs(lpfPasDUneHeure(etat.Genre.GetBase()))),
                                       services, etat) {
  Titre = QString::fromStdString(TraduireOuCle("FicListeProfesseurTitre"));
  TitreSelection = QString::fromStdString(TraduireOuCle("FicListeProfesseurTitreLong"));
  AutresServices = &lpfServicesKit();
  TBVSkinListe& l = *Liste();
  l.SetFixedRows(2);
  l.SetZoKOptions(static_cast<TZoKOptions>(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification));
  l.SetNombreTris(1);
  l.SetAvecBoutonCle(true);
  l.SetAideBoutonCle(QString::fromStdString(TraduireOuCle("FicListeProfesseurHintPersonnaliserListe")));
  lpfLibellesCreation(l);
  // Before the catalogue: the half-board column by the base and the statistics mode, the
  // overtime ceiling by the services distribution preference.
  Forme.AvantCatalogue = [this] {
    ICatalogueColonnes* c = CatalogueColonnesListes();
    if (c == nullptr) return;
    const TServicesListesProfesseurs& s = ServicesListesProfesseurs();
    // An empty optional means no decision, and the half-board column's row stays as the catalogue
    // has it; a value of false does forbid the column.
    const std::optional<bool> dp = DemiPensionAutorisee(s.AffichageServicesAnnuel && s.AffichageServicesAnnuel(), Forme.Groupe(),
                                                        lpfDemiPension(EtatListe().Genre.GetBase()),
                                                        ModeStatistiquesListes(GenreListeProfesseurs));
    if (dp) AutoriserColonneDemiPensionProfesseurs(*c, Forme.Groupe(), *dp);
    // With no preference function installed the ceiling column keeps its catalogue state and is
    // not forbidden.
    if (s.OngletRepartitionServices)
      lpfAutoriser(*c, Forme.Groupe(), Forme.Membre, "ColProfHSMax", s.OngletRepartitionServices());
  };
  // The statistics mode belongs to the list kind and not to this form, so the button is brought
  // back in line with it once the catalogue has been handled.
  Forme.ApresCatalogue = [this] { MettreAJourBoutonStatistiques(); };
  l.SurAutoriserHint = [](QWidget*, int, const std::string& nom) { return nom == "ColProfDemiPension"; };
  // The shape's guarded deletion runs the kind's deletion of the marked teachers.
  Forme.SupprimerSelection = [] { SupprimerProfesseursMarques(); };
  l.OnBoutonStatClick = [this](QWidget*) {
    // The switch goes first, because the button's update reads the mode back; the other way round
    // it would show the state before the click.
    MarquerStatistiquesListe(Forme, GenreListeProfesseurs, [](TColonnesListes& c) { c.BasculerStatistiquesListe(); });
    MettreAJourBoutonStatistiques();
  };
}

void TFicheListeProfesseursMembre::Installer(QWidget* hote, std::uint16_t options) {
  // A list can be installed again after being detached. The statistics button is settled the first
  // time only, with the work group of that moment, even if a later installation happens in another
  // group.
  if (!Installee) {
    Installee = true;
    AvecStatistiques = AvecBoutonStatistiquesProfesseurs(Forme.Groupe());
    Liste()->SetAvecBoutonStat(AvecStatistiques);
    // The allowed columns marked for the current statistics mode.
    MarquerStatistiquesListe(Forme, GenreListeProfesseurs, [](TColonnesListes& c) { c.AppliquerColonnesListes(false); });
  }
  // Copied at every installation, as another list over the same state may have changed the
  // criterion in between. It precedes the base installation so that the form starts with the right
  // one.
  Forme.CritereTri = static_cast<std::uint8_t>(EtatListe().Tri.CritereTri);
  TFicheListe<TLogiqueProfesseurs>::Installer(hote, options);
}

void TFicheListeProfesseursMembre::MettreAJourBoutonStatistiques() {
  // The mode is read once, so the button's state and its hint cannot disagree.
  const bool statistiques = ModeStatistiquesListes(GenreListeProfesseurs);
  Liste()->SetEstStatistique(statistiques);
  Liste()->SetAideBoutonStat(QString::fromStdString(TraduireOuCle(AideBoutonStatistiques(statistiques))));
}

// ---- The career list

TFicheListeVSProfesseursMembre::TFicheListeVSProfesseursMembre(TServicesFichesListes& services,
                                                               TListeProfesseursCourante& etat)
    : TFicheListe<TLogiqueProfesseurs>(*MembreFicheListe("TFicheListeVSProfesseurs"), lpfColonnesVS(), services, etat),
      BtnAfficherFiche(new TBVbsSkinButton(Forme.PanneauTitre)),
      Carriere(std::make_unique<TEditionsCarriereListe>(*this)) {
  Titre = QString::fromStdString(TraduireOuCle("FicListeProfesseurTitre"));
  TitreSelection = QString::fromStdString(TraduireOuCle("FicListeProfesseurTitreLong"));
  AutresServices = &lpfServicesKit();
  TBVSkinListe& l = *Liste();
  l.SetRowCount(2);
  l.SetFixedRows(2);
  // Unlike the teacher list, this one is not given AvecCreation: teachers can be changed and
  // deleted here.
  l.SetZoKOptions(static_cast<TZoKOptions>(AvecMultiSelec | AvecSuppression | AvecModification));
  l.SetNombreTris(1);
  l.SetAvecBoutonCle(true);
  l.SetAideBoutonCle(QString::fromStdString(TraduireOuCle("FicListeVSProfesseurHintPersonnaliserListe")));
  lpfLibellesCreation(l);
  BtnAfficherFiche->SetCaption(QString::fromStdString(TexteRessource(RS_AfficherFicheVS)));
  BtnAfficherFiche->OnClick = [this](QWidget*) { BtnAfficherFicheClick(); };
  // Hidden from the start; each Actualiser decides afterwards whether it shows and where it lies.
  BtnAfficherFiche->hide();
  // A sort there also refreshes the current display window.
  l.SurTrierColonnes = [this, suite = l.SurTrierColonnes](QWidget* emetteur, TypeTrisChanges tris) {
    // suite is the handler that was in place before this one, copied when the lambda was made. It
    // runs first, so that the display window is refreshed after the sort and not before.
    if (suite) suite(emetteur, tris);
    if (Composition() != nullptr) brevanor::ActualiserAffichages(false);
  };
  // The kind's deletion outside consultation, without the zoomed grid's label guard.
  l.SurSuppression = [this](QWidget*) {
    if (!Forme.Consultation() && !Forme.LectureSeule) SupprimerProfesseursMarques();
  };
  // The career columns' editors, texts, header painter and continued entry, before the columns.
  Carriere->Installer(&Forme.Peintres);
  // The columns kept for the catalogue are never shown; the header groups over the grade and
  // assignment columns.
  Forme.ApresCatalogue = [this] {
    for (const TColonneListeMembre& c : ColonnesListeVSProfesseurs().Masquees) {
      // The column number serves directly as index into the identifier table, so every masked
      // column must carry a number within that table.
      const std::string id = IdentifiantsColonnes(TTableColonnes::Professeurs)[static_cast<std::size_t>(c.Numero)];
      Liste()->SetColonneAffichable(id, false);
      Liste()->AfficherColonne(id, false);
    }
    DefinirGroupesCarriere(*Liste()->ListeInterne());
    // Comes after the hiding and the grouping, so that both are in place when the columns are
    // applied again.
    Liste()->ReappliquerColonnes();
  };
}

TFicheListeVSProfesseursMembre::~TFicheListeVSProfesseursMembre() {
  // Covers a list destroyed without Detacher: ContexteCarriereCourant would otherwise follow a
  // pointer to a dead list.
  if (lpfCarriereCourante() == this) lpfCarriereCourante() = nullptr;
}

void TFicheListeVSProfesseursMembre::Installer(QWidget* hote, std::uint16_t options) {
  // The teachers' criterion saved; the list sorts on the name while it shows.
  const std::uint8_t critere = TriSauve.Installer(static_cast<std::uint8_t>(EtatListe().Tri.CritereTri));
  // The form and the shared state must hold the same criterion before the teachers are sorted. The
  // sort itself precedes the base installation, so the list appears already in its order.
  Forme.CritereTri = critere;
  EtatListe().Tri.CritereTri = critere;
  TrierProfesseurs();
  TFicheListe<TLogiqueProfesseurs>::Installer(hote, options);
  // Published after the base installation, so that the career commands find a list that is in
  // place.
  lpfCarriereCourante() = this;
  Actualiser(0);
}

void TFicheListeVSProfesseursMembre::Actualiser(std::uint8_t option) {
  const TServicesListesProfesseurs& s = ServicesListesProfesseurs();
  // A function that is not installed counts as false, for the display as for its panel.
  const bool visible = BoutonFicheVisible(s.AffichageInfosProfesseur && s.AffichageInfosProfesseur(),
                                          s.PanneauInfosMasque && s.PanneauInfosMasque());
  BtnAfficherFiche->setVisible(visible);
  // The button keeps one pixel free above and below: a title panel 24 high gives a height of 22,
  // and one only 1 high gives 0 instead of a negative height.
  if (visible)
    BtnAfficherFiche->setGeometry(4, 1, lpfLargeurBouton, std::max(0, Forme.PanneauTitre->height() - 2));
  TFicheListe<TLogiqueProfesseurs>::Actualiser(option);
}

// Undoes Installer: the base detaches first, then the career context is withdrawn and the shared
// order restored for the other lists. When TriSauve has no criterion to give back, the shared
// criterion and the order are left alone.
void TFicheListeVSProfesseursMembre::Detacher() {
  TFicheListe<TLogiqueProfesseurs>::Detacher();
  if (lpfCarriereCourante() == this) lpfCarriereCourante() = nullptr;
  // The teachers' criterion in force before the career list is put back.
  if (const std::optional<std::uint8_t> critere = TriSauve.Quitter()) {
    EtatListe().Tri.CritereTri = *critere;
    TrierProfesseurs();
  }
}

void TFicheListeVSProfesseursMembre::BtnAfficherFicheClick() {
  const TServicesListesProfesseurs& s = ServicesListesProfesseurs();
  // Tested again at the click, as the display may have changed since the button was last placed.
  // The button then hides at once, without waiting for the next Actualiser.
  if (!(s.AffichageInfosProfesseur && s.AffichageInfosProfesseur())) return;
  if (s.MontrerPanneauInfos) s.MontrerPanneauInfos();
  BtnAfficherFiche->hide();
}

// ---- Registration

namespace {

// The teachers' shared list state of the base the lists are built over.
TListeProfesseursCourante& lpfEtat(TNetBase* base) {
  // Only one state is held, and asking for another base destroys the former. Lists keep a
  // reference to it, so those built over base A must be gone before one is built over base B.
  static std::unique_ptr<TListeProfesseursCourante> etat;
  if (!etat || etat->Genre.GetBase() != base) {
    // A plain assignment would build the new state before destroying the old one; the reset keeps
    // the two from existing together.
    etat.reset();
    etat = std::make_unique<TListeProfesseursCourante>(base);
  }
  return *etat;
}

// Registers a maker that builds a TFiche over the base open at that moment. The lambda keeps the
// class name as a bare pointer, so it must be a literal or live as long; services is held by
// reference and must last until the lists are withdrawn.
template <class TFiche>
void lpfEnregistrer(const char* classe, std::function<TNetBase*()> base, TServicesFichesListes& services) {
  EnregistrerClasseFiche(classe, [base, &services, classe] {
    // A source that is not set and a source that gives null end in the same exception, before any
    // state is asked for.
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error(std::string("liste des professeurs sans base ouverte : ") + classe);
    return static_cast<QWidget*>(new TFiche(services, lpfEtat(b)));
  });
}

}  // namespace

namespace {

// The other teacher lists and what their makers are given once the lists are registered.
struct TAutresListesProfesseurs {
  // Survives RetirerListesProfesseurs, so that the next registration brings back the lists added
  // earlier.
  std::map<std::string, TFabriqueListeProfesseurs> Fabriques;
  std::function<TNetBase*()> Base;
  // Doubles as the sign that the lists are registered: null before registration and after
  // withdrawal.
  TServicesFichesListes* Services = nullptr;
};
TAutresListesProfesseurs& lpfAutres() {
  static TAutresListesProfesseurs a;
  return a;
}

void lpfEnregistrerAutre(const std::string& classe, const TFabriqueListeProfesseurs& fabrique) {
  // Base and Services are copied into the maker as they stand now, so both must be set before this
  // is called; later changes to them do not reach a maker already registered.
  TAutresListesProfesseurs& a = lpfAutres();
  EnregistrerClasseFiche(classe, [base = a.Base, services = a.Services, fabrique, classe]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("liste des professeurs sans base ouverte : " + classe);
    return fabrique(*services, lpfEtat(b));
  });
}

}  // namespace

void EnregistrerListesProfesseurs(std::function<TNetBase*()> base, TServicesFichesListes& services) {
  lpfEnregistrer<TFicheListeProfesseursMembre>("TFicheListeProfesseurs", base, services);
  lpfEnregistrer<TFicheListeVSProfesseursMembre>("TFicheListeVSProfesseurs", base, services);
  TAutresListesProfesseurs& a = lpfAutres();
  // Moved only here, after both lists have taken their copies. Base and Services must be stored
  // before the loop, because lpfEnregistrerAutre reads them.
  a.Base = std::move(base);
  a.Services = &services;
  for (const auto& [classe, fabrique] : a.Fabriques) lpfEnregistrerAutre(classe, fabrique);
}

void RetirerListesProfesseurs() {
  RetirerClasseFiche("TFicheListeProfesseurs");
  RetirerClasseFiche("TFicheListeVSProfesseurs");
  TAutresListesProfesseurs& a = lpfAutres();
  for (const auto& [classe, fabrique] : a.Fabriques) RetirerClasseFiche(classe);
  // From here on AjouterListeProfesseurs only stores a maker, and the next registration picks it
  // up.
  a.Base = nullptr;
  a.Services = nullptr;
}

void AjouterListeProfesseurs(const std::string& classe, TFabriqueListeProfesseurs fabrique) {
  TAutresListesProfesseurs& a = lpfAutres();
  // Inserts or replaces: a second maker for the same class takes the place of the first in the
  // map.
  a.Fabriques[classe] = fabrique;
  if (a.Services != nullptr) lpfEnregistrerAutre(classe, fabrique);
}

void RetirerListeProfesseurs(const std::string& classe) {
  TAutresListesProfesseurs& a = lpfAutres();
  // erase gives 0 for a class that was not added, and nothing is withdrawn then. The two lists
  // registered by name above are not entered in this map, so their names alone do not remove them.
  if (a.Fabriques.erase(classe) != 0 && a.Services != nullptr) RetirerClasseFiche(classe);
}

}  // namespace brevanor
