// The program's interfaces, as the program's data layers start: every interface (`class I…`)
// declared under src/ is implemented by a class of src/ (directly or through a derived
// interface), or is named by the table "Interfaces awaiting their subsystem" of docs/DESIGN.md
// (the one list of them, read here), or is one of the gaps of landed subsystems listed below,
// each still to be implemented. An entry of the table or of the gaps that src/ implements since,
// or that src/ no longer declares, fails too, so that both lists only shrink. Then, on a school
// built through the orders, the per-base services the kinds install when they are declared on a
// base answer from its records: the service hours' teachers, references and durations.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/absences/Absences.h"
#include "model/absences/AnnulationsCours.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/administration/Civilites.h"
#include "model/administration/HeuresAHE.h"
#include "model/conversion/ServicesConversion.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/Statuts.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/settings/Reglages.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/ElementsDesCours.h"
#include "model/timetable/relations/HeuresService.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {
namespace {

// Interfaces of landed subsystems that src/ does not implement yet. Each is a fault to mend:
// its implementation goes to src/, installed by the module start-up of its layer, and its name
// leaves this list (the test fails while an implemented one stays here).
const std::set<std::string> interfacesAFaire = {
};

std::filesystem::path RacineProjet() {
  const char* donnees = std::getenv("BREVANOR_TEST_DATA");  // tests/app/data
  return donnees != nullptr ? std::filesystem::path(donnees).parent_path().parent_path().parent_path()
                            : std::filesystem::path();
}

std::string LireFichier(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The text without its comments, string literals and character literals (their bytes blanked).
std::string SansCommentaires(const std::string& t) {
  std::string r = t;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i] == '/' && i + 1 < r.size() && r[i + 1] == '/') {
      while (i < r.size() && r[i] != '\n') r[i++] = ' ';
    } else if (r[i] == '/' && i + 1 < r.size() && r[i + 1] == '*') {
      const std::size_t fin = r.find("*/", i + 2);
      const std::size_t f = fin == std::string::npos ? r.size() : fin + 2;
      for (; i < f; ++i)
        if (r[i] != '\n') r[i] = ' ';
      --i;
    } else if (r[i] == '"' || r[i] == '\'') {
      // A raw string's text is blanked up to its closing delimiter.
      if (r[i] == '"' && i > 0 && r[i - 1] == 'R') {
        const std::size_t ouvrante = r.find('(', i);
        if (ouvrante == std::string::npos) continue;
        const std::string fermante = ")" + r.substr(i + 1, ouvrante - i - 1) + "\"";
        const std::size_t fin = r.find(fermante, ouvrante);
        const std::size_t f = fin == std::string::npos ? r.size() : fin + fermante.size();
        for (++i; i + 1 < f; ++i)
          if (r[i] != '\n') r[i] = ' ';
        continue;
      }
      const char q = r[i];
      for (++i; i < r.size() && r[i] != q && r[i] != '\n'; ++i) {
        if (r[i] == '\\' && i + 1 < r.size()) r[i++] = ' ';
        r[i] = ' ';
      }
    }
  }
  return r;
}

bool CaractereNom(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

bool EstNomInterface(const std::string& n) {
  return n.size() > 1 && n[0] == 'I' && std::isupper(static_cast<unsigned char>(n[1])) != 0;
}

// What src/ declares: the interfaces, and every class with the names of its base list.
struct TDeclarationsSources {
  std::set<std::string> Interfaces;
  std::map<std::string, std::set<std::string>> Bases;  // class -> the names of its base list
};

void LireDeclarations(const std::string& texte, TDeclarationsSources& d) {
  const std::string t = SansCommentaires(texte);
  for (std::size_t i = 0; i < t.size(); ++i) {
    const bool classe = t.compare(i, 5, "class") == 0 && i + 5 < t.size() && !CaractereNom(t[i + 5]);
    const bool structure = t.compare(i, 6, "struct") == 0 && i + 6 < t.size() && !CaractereNom(t[i + 6]);
    if ((!classe && !structure) || (i > 0 && CaractereNom(t[i - 1]))) continue;
    std::size_t p = i + (classe ? 5 : 6);
    while (p < t.size() && std::isspace(static_cast<unsigned char>(t[p])) != 0) ++p;
    const std::size_t debut = p;
    while (p < t.size() && CaractereNom(t[p])) ++p;
    const std::string nom = t.substr(debut, p - debut);
    if (nom.empty()) continue;
    // The declaration's head, up to its body or its end.
    const std::size_t fin = t.find_first_of("{;()<>=", p);
    if (fin == std::string::npos || t[fin] == ';' || t[fin] == '(' || t[fin] == ')' || t[fin] == '=') continue;
    std::string tete = t.substr(p, fin - p);
    std::size_t corps = fin;
    if (t[fin] == '<' || t[fin] == '>') {
      // A base list with template arguments: the head runs to the body.
      corps = t.find_first_of("{;", p);
      if (corps == std::string::npos || t[corps] == ';') continue;
      tete = t.substr(p, corps - p);
    }
    std::size_t k = 0;
    while (k < tete.size() && std::isspace(static_cast<unsigned char>(tete[k])) != 0) ++k;
    if (tete.compare(k, 5, "final") == 0) k += 5;
    while (k < tete.size() && std::isspace(static_cast<unsigned char>(tete[k])) != 0) ++k;
    if (k < tete.size() && tete[k] != ':') continue;
    if (EstNomInterface(nom)) d.Interfaces.insert(nom);
    std::set<std::string>& bases = d.Bases[nom];
    for (std::size_t q = k; q < tete.size();) {
      if (!CaractereNom(tete[q])) {
        ++q;
        continue;
      }
      const std::size_t a = q;
      while (q < tete.size() && CaractereNom(tete[q])) ++q;
      bases.insert(tete.substr(a, q - a));
    }
  }
}

TDeclarationsSources DeclarationsDesSources(const std::filesystem::path& src) {
  TDeclarationsSources d;
  for (const auto& e : std::filesystem::recursive_directory_iterator(src)) {
    const std::string ext = e.path().extension().string();
    if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) LireDeclarations(LireFichier(e.path()), d);
  }
  return d;
}

// The interfaces that a class of src/ implements: the bases of every class that is not itself
// an interface, and the interfaces those derive from, up the chain.
std::set<std::string> InterfacesImplementees(const TDeclarationsSources& d) {
  std::set<std::string> faites;
  std::vector<std::string> aVoir;
  for (const auto& [classe, bases] : d.Bases) {
    if (d.Interfaces.contains(classe)) continue;
    for (const std::string& b : bases) aVoir.push_back(b);
  }
  while (!aVoir.empty()) {
    const std::string b = aVoir.back();
    aVoir.pop_back();
    if (!d.Interfaces.contains(b) || !faites.insert(b).second) continue;
    if (const auto it = d.Bases.find(b); it != d.Bases.end())
      for (const std::string& parent : it->second) aVoir.push_back(parent);
  }
  return faites;
}

// The interfaces of the DESIGN table "Interfaces awaiting their subsystem", with their subsystem.
std::map<std::string, std::string> TableEnAttente(const std::filesystem::path& design) {
  std::map<std::string, std::string> table;
  std::istringstream lignes(LireFichier(design));
  std::string ligne;
  bool dedans = false;
  while (std::getline(lignes, ligne)) {
    if (ligne.rfind("## ", 0) == 0) {
      dedans = ligne == "## Interfaces awaiting their subsystem";
      continue;
    }
    if (!dedans || ligne.rfind("| `I", 0) != 0) continue;
    const std::size_t fin = ligne.find('`', 3);
    const std::size_t derniere = ligne.rfind('|', ligne.size() - 2);
    if (fin == std::string::npos || derniere == std::string::npos) continue;
    std::string sousSysteme = ligne.substr(derniere + 1);
    sousSysteme.erase(sousSysteme.find_last_not_of(" |") + 1);
    sousSysteme.erase(0, sousSysteme.find_first_not_of(' '));
    table[ligne.substr(3, fin - 3)] = sousSysteme;
  }
  return table;
}

class InterfacesProgramme : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::filesystem::path racine = RacineProjet();
    ASSERT_TRUE(std::filesystem::is_directory(racine / "src")) << racine;
    Declarations = new TDeclarationsSources(DeclarationsDesSources(racine / "src"));
    Implementees = new std::set<std::string>(InterfacesImplementees(*Declarations));
    EnAttente = new std::map<std::string, std::string>(TableEnAttente(racine / "docs" / "DESIGN.md"));
  }
  static void TearDownTestSuite() {
    delete Declarations;
    delete Implementees;
    delete EnAttente;
    Declarations = nullptr;
    Implementees = nullptr;
    EnAttente = nullptr;
  }
  static inline TDeclarationsSources* Declarations = nullptr;
  static inline std::set<std::string>* Implementees = nullptr;
  static inline std::map<std::string, std::string>* EnAttente = nullptr;
};

TEST_F(InterfacesProgramme, ChaqueInterfaceEstImplementeeOuAttendSonSousSysteme) {
  ASSERT_NE(Declarations, nullptr);
  // The scan finds the interfaces everybody knows, and their implementations.
  for (const char* connue : {"IInterface", "IFormatter", "IDureesService", "IReferencesService", "IDureesKit"}) {
    EXPECT_TRUE(Declarations->Interfaces.contains(connue)) << connue;
    EXPECT_TRUE(Implementees->contains(connue)) << connue;
  }
  std::vector<std::string> sansImplementation;
  for (const std::string& i : Declarations->Interfaces)
    if (!Implementees->contains(i) && !EnAttente->contains(i) && !interfacesAFaire.contains(i))
      sansImplementation.push_back(i);
  EXPECT_TRUE(sansImplementation.empty()) << "not implemented in src/ nor awaiting their subsystem in docs/DESIGN.md: "
                                          << ::testing::PrintToString(sansImplementation);
}

// Each entry of the table and of the gaps is an interface of src/ with no implementation there.
TEST_F(InterfacesProgramme, LesListesNeNommentQueDesInterfacesSansImplementation) {
  ASSERT_NE(Declarations, nullptr);
  EXPECT_GE(EnAttente->size(), 10u);  // the table was found and read
  const std::set<std::string> sousSystemes = {"absences and replacements", "councils", "meetings", "forecast",
                                              "daily life", "communication", "STSWEB exchange",
                                              "administration imports", "client-server edition"};
  for (const auto& [i, sousSysteme] : *EnAttente) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Declarations->Interfaces.contains(i)) << "no longer declared under src/";
    EXPECT_FALSE(Implementees->contains(i)) << "implemented: it leaves the table";
    EXPECT_FALSE(interfacesAFaire.contains(i)) << "both awaiting its subsystem and a gap";
    EXPECT_TRUE(sousSystemes.contains(sousSysteme)) << sousSysteme;
  }
  for (const std::string& i : interfacesAFaire) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Declarations->Interfaces.contains(i)) << "no longer declared under src/";
    EXPECT_FALSE(Implementees->contains(i)) << "implemented: it leaves the list of gaps";
  }
}

// A school built through the orders, its base opened in a context as the program opens one.
class ServicesInstallesProgramme : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device alea;
    Dossier = std::filesystem::temp_directory_path() / ("interfaces-programme-" + std::to_string(alea()));
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, (Dossier / "ecole.ZOK").string());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(6, 2, 2, 2, 2), ecole))
        << ecole.Erreur;
  }
  void TearDown() override {
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBase* base = nullptr;
  essai::TEcoleConstruite ecole;
};

constexpr double heuresServicesMilliseconde = 1.0 / 86400000.0;

TEST_F(ServicesInstallesProgramme, LesHeuresDeServiceLisentLaBaseEtAppliquentLesPonderations) {
  const TServicesHeures& s = ServicesHeures(contexte, base->GetNumero());
  ASSERT_NE(s.Professeurs, nullptr);
  ASSERT_NE(s.References, nullptr);
  ASSERT_NE(s.Durees, nullptr);

  // The references: a subject of the school, a missing one; a weighting made through its order.
  std::string code, libelle;
  ASSERT_TRUE(s.References->LireMatiere(ecole.Matieres.at(0), code, libelle));
  EXPECT_EQ(code, TMatiere::GetCode(base, ecole.Matieres.at(0)));
  EXPECT_EQ(libelle, TMatiere::LibelleDe(base, ecole.Matieres.at(0)));
  EXPECT_FALSE(s.References->LireMatiere(ecole.Matieres.back() + 1000, code, libelle));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPonderation(base, 3, 2, false, &r)) << (r != nullptr ? r->Message() : "");
  Liberer(r);
  const std::uint32_t ponderation = TypeQo::ArticleCourant(TPonderation::Table(base)->Curseur());
  EXPECT_DOUBLE_EQ(s.References->Coefficient(ponderation), 1.5);
  EXPECT_DOUBLE_EQ(s.References->Coefficient(ponderation + 1000), 1.0);  // missing: no weight

  // The durations: a course's stored duration, the year's weeks, the weekly equivalent of an
  // every-week course on its teacher's relation.
  const std::uint32_t cours = ecole.Cours.at(0);
  EXPECT_DOUBLE_EQ(s.Durees->DureeStockee(cours).Valeur(), TCours::GetDureeStockee(base, cours).Valeur());
  EXPECT_GT(s.Durees->DureeStockee(cours).Valeur(), 0.0);
  EXPECT_EQ(s.Durees->SemainesDeLAnnee(), static_cast<std::int32_t>(TAlternance::NombreSemainesAnnee(base)));
  const std::vector<std::uint32_t> relations = TRelationCoursRessource::RelationsDuCoursDeGenre(base, cours, GenreProfesseur);
  ASSERT_FALSE(relations.empty());
  EXPECT_NEAR(s.Durees->DureeHebdomadaireRelation(cours, relations[0], TCours::GetDureeStockee(base, cours)).Valeur(),
              TCours::DureeHebdomadaire(base, cours).Valeur(), heuresServicesMilliseconde);
  EXPECT_EQ(s.Durees->JoursFeriesDuCours(cours + 1000), 0);  // missing

  // The items that go with the course's teacher: the course's room.
  ASSERT_NE(s.Elements, nullptr);
  const std::uint32_t professeur = TRelationCoursRessource::GetNumeroRessource(base, relations[0]);
  const std::vector<std::uint32_t> salles = TRelationCoursRessource::RelationsDuCoursDeGenre(base, cours, GenreSalle);
  ASSERT_FALSE(salles.empty());
  TypeElementsDesCours elements;
  InitialiserElementsDesCours(elements);
  s.Elements->Collecter(ECSalles, cours, GenreProfesseur, professeur, TypeDomaineHebdomadaire::AnneeEntiere(), elements);
  EXPECT_TRUE(elements.RessourcesParGenre[GenreSalle].contains(TRelationCoursRessource::GetNumeroRessource(base, salles[0])));
  LibererElementsDesCours(elements);

  // The course weighted 1.5 gives its teacher's line W = 1.5 H.
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(contexte, base->GetNumero());
  ASSERT_NE(facade, nullptr);
  ASSERT_EQ(ModifierPonderationUnCours(*facade, cours, ponderation, TypeDomaineHebdomadaire::AnneeEntiere()), 0u);
  // The courses of the displayed weeks, as the program finds them when the base opens.
  RecalculerDansDomaineDesCours(contexte, base->GetNumero());
  TTablesService& tables = TTablesService::De(base);
  TOptionsService options;
  options.ToutesLesLignes = true;
  tables.CalculerService(options);
  bool trouvee = false;
  for (const TLigneService& l : tables.Lignes()) {
    if (l.EstTotal() || l.Cours != cours) continue;
    trouvee = true;
    EXPECT_GT(l.Hebdomadaire.Valeur(), 0.0);
    EXPECT_NEAR(l.Pondere.Valeur(), 1.5 * l.Hebdomadaire.Valeur(), heuresServicesMilliseconde);
    EXPECT_NEAR(l.PondereMoinsReel.Valeur(), 0.5 * l.Hebdomadaire.Valeur(), heuresServicesMilliseconde);
  }
  EXPECT_TRUE(trouvee) << "no service line of the weighted course";
}

// The teachers' services answer from the base: the defaults of a new teacher, the texts of
// what a teacher names, its computed values (weighted occupation, AHE hours and discharges)
// and the kinds that refer to it.
TEST_F(ServicesInstallesProgramme, LesServicesDesProfesseursLisentLaBase) {
  IServicesProfesseurs* s = ServicesDesProfesseurs(contexte, base->GetNumero());
  ASSERT_NE(s, nullptr);

  // A new teacher takes the base's default quota, the empty civility and the default status.
  const TypeInfosBase* infos = InfosBases(contexte, base->GetNumero());
  ASSERT_NE(infos, nullptr);
  ASSERT_GT(infos->DureeQuotite(), 0.0);
  EXPECT_DOUBLE_EQ(s->QuotiteServiceParDefaut(), infos->DureeQuotite());
  const std::uint32_t civilite = s->CiviliteParDefaut(true);
  ASSERT_NE(civilite, 0u);
  EXPECT_EQ(civilite, CiviliteVide(base));
  const std::uint32_t statut = s->StatutDefinitifParDefaut(true);
  ASSERT_NE(statut, 0u);
  EXPECT_NE(s->StatutProvisoireParDefaut(false), statut);
  EXPECT_EQ(s->TexteStatut(statut), LibelleStatut(base, statut));
  EXPECT_FALSE(s->TexteStatut(statut).empty());
  TypeProfesseur nouveau;
  TAccesProfesseurs::InitialiserArticle(base, nouveau);
  EXPECT_DOUBLE_EQ(nouveau.QuotiteService, infos->DureeQuotite());
  EXPECT_EQ(nouveau.Civilite, civilite);
  EXPECT_EQ(nouveau.Statut, statut);
  TypeCivilite m;
  EcrireTexteCourt(&m.Libelle, 5, "Dr");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerCiviliteSurModele(base, m, &r)) << (r != nullptr ? r->Message() : "");
  Liberer(r);
  EXPECT_EQ(s->LibelleCivilite(TypeQo::ArticleCourant(TableCivilite(base)->Curseur())), "Dr");
  EXPECT_EQ(s->LibelleCivilite(0), "");

  // The teacher of the first course: its course weighted 1.5 counts half as much again.
  const std::uint32_t cours = ecole.Cours.at(0);
  const std::vector<std::uint32_t> relations = TRelationCoursRessource::RelationsDuCoursDeGenre(base, cours, GenreProfesseur);
  ASSERT_FALSE(relations.empty());
  const std::uint32_t professeur = TRelationCoursRessource::GetNumeroRessource(base, relations[0]);
  TValeursCalculeesProfesseur avant;
  ASSERT_TRUE(s->CalculerValeurs(professeur, avant));
  EXPECT_GT(avant.OccupationPonderee, 0.0);
  ASSERT_TRUE(CreerPonderation(base, 3, 2, false, &r)) << (r != nullptr ? r->Message() : "");
  Liberer(r);
  const std::uint32_t ponderation = TypeQo::ArticleCourant(TPonderation::Table(base)->Curseur());
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(contexte, base->GetNumero());
  ASSERT_NE(facade, nullptr);
  ASSERT_EQ(ModifierPonderationUnCours(*facade, cours, ponderation, TypeDomaineHebdomadaire::AnneeEntiere()), 0u);

  // Hours of an establishment AHE kind and of an academy one (the discharges), noted in the
  // base's set of resources to refresh as the hours of the grid keep it.
  (void)InitialiserRessourcesAMettreAJour(contexte, base->GetNumero(), [](std::uint8_t, std::uint32_t) {});
  const auto kind = [&](const char* code, std::uint8_t genre) {
    TypeAHE a;
    EcrireTexteCourt(&a.Code, 4, code);
    EcrireTexteCourt(&a.Libelle, 10, code);
    a.Genre = genre;
    TResultatParCode* erreur = nullptr;
    EXPECT_TRUE(TAHE::CreerSurModele(base, a, &erreur)) << (erreur != nullptr ? erreur->Message() : "");
    Liberer(erreur);
    return TypeQo::ArticleCourant(TAHE::Table(base)->Curseur());
  };
  EXPECT_FALSE(s->EstUtilisePar(13, professeur));
  ASSERT_TRUE(TRelationProfAHE::Creer(base, professeur, kind("ETB", 0), 2.0 / 24));
  ASSERT_TRUE(TRelationProfAHE::Creer(base, professeur, kind("ACA", 1), 1.0 / 24));

  TValeursCalculeesProfesseur apres;
  ASSERT_TRUE(s->CalculerValeurs(professeur, apres));
  const double hebdomadaire = TCours::DureeHebdomadaire(base, cours).Valeur();
  EXPECT_NEAR(apres.OccupationPonderee, avant.OccupationPonderee + 0.5 * hebdomadaire, heuresServicesMilliseconde);
  EXPECT_NEAR(apres.AHE, 2.0 / 24, heuresServicesMilliseconde);
  EXPECT_NEAR(apres.Decharge, 1.0 / 24, heuresServicesMilliseconde);
  // Read through the teacher's fields, brought up to date since the hours changed.
  EXPECT_NEAR(TAccesProfesseurs::GetAHE(base, professeur), 2.0 / 24, heuresServicesMilliseconde);
  EXPECT_NEAR(TAccesProfesseurs::GetDecharge(base, professeur), 1.0 / 24, heuresServicesMilliseconde);
  LibererRessourcesAMettreAJour(contexte, base->GetNumero());

  // The kinds that refer to it: its courses and its AHE hours; nothing names a teacher
  // without courses.
  EXPECT_TRUE(s->EstUtilisePar(10, professeur));
  EXPECT_TRUE(s->EstUtilisePar(13, professeur));
  const std::uint32_t sansCours = [&] {
    TypeProfesseur p;
    TAccesProfesseurs::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, "Sanscours");
    TResultatParCode* erreur = nullptr;
    EXPECT_TRUE(CreerProfesseurSurModele(TAccesProfesseurs::Table(base), p, &erreur, 0));
    Liberer(erreur);
    return TAccesProfesseurs::NumeroCourant(base);
  }();
  EXPECT_FALSE(s->EstUtilisePar(10, sansCours));
  EXPECT_FALSE(s->EstUtilisePar(13, sansCours));
  TValeursCalculeesProfesseur vide;
  ASSERT_TRUE(s->CalculerValeurs(sansCours, vide));
  EXPECT_EQ(vide.OccupationPonderee, 0.0);
  EXPECT_FALSE(s->CalculerValeurs(sansCours + 1000, vide));
}

// The absences of a school built through the orders: a teacher's absence over the year cancels
// his placed course, the service hours read the time it takes away, and the public
// holidays see no hand-made arrangement.
TEST_F(ServicesInstallesProgramme, LesAbsencesAnnulentLesCoursEtRetirentLeurDureeDuService) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, &r)) << (r != nullptr ? r->Message() : "");
  const std::uint32_t cours = ecole.Cours.at(0);
  TypeCours c;
  ASSERT_TRUE(TCours::Lire(base, cours, c));
  // Placed on its possible weeks at the first place (the school is built unplaced).
  c.Etat = EC_Pose;
  c.Place = 0;
  c.DomaineCours = c.DomainePotentiel;
  ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), cours, &c));
  const std::vector<std::uint32_t> relations = TRelationCoursRessource::RelationsDuCoursDeGenre(base, cours, GenreProfesseur);
  ASSERT_FALSE(relations.empty());
  const std::uint32_t professeur = TRelationCoursRessource::GetNumeroRessource(base, relations[0]);
  const std::uint32_t semaine = TPlacesAnnuelles(base).PasParSemaine();
  std::uint32_t absence = 0;
  ASSERT_TRUE(CreerAbsence(base, GA_AbsProfesseur, professeur, NumerosSelonIndex(TableMotifAbsence(base), 0).front(),
                           0, 52 * semaine - 1, true, &r, 0, &absence))
      << (r != nullptr ? r->Message() : "");
  EXPECT_FALSE(DomaineAnnuleParAbsence(base, cours).EstVide());
  INonAssureService* nonAssure = ServicesHeures(contexte, base->GetNumero()).NonAssure;
  ASSERT_NE(nonAssure, nullptr);
  EXPECT_GT(nonAssure->DureeNonAssureeProfesseur(cours, professeur).Valeur(), 0.0);
  IAmenagementsJoursFeries* amenagements = ServicesJoursFeries(contexte, base->GetNumero()).Amenagements;
  ASSERT_NE(amenagements, nullptr);
  EXPECT_FALSE(amenagements->ExistentEntre(TPlacesAnnuelles(base).DateDePlaceAnnuelle(0),
                                           TPlacesAnnuelles(base).DateDePlaceAnnuelle(52 * semaine - 1)));
  // The week-by-week layer reads the absence and its cancellations; the conversion of older bases
  // has the absences' and the replacement courses' answers.
  IAbsencesParSemaine* parSemaine = TEmploiDuTempsParSemaine::Instance(contexte, base->GetNumero()).Services().Absences;
  ASSERT_NE(parSemaine, nullptr);
  EXPECT_TRUE(parSemaine->RessourceAbsente(cours, TypeOccupation{c.Place, c.Duree, c.Periode, c.DomaineCours}));
  EXPECT_FALSE(parSemaine->Annulations(cours).empty());
  EXPECT_NE(ServicesConversion(contexte, base->GetNumero()).Absences, nullptr);
  EXPECT_NE(ServicesConversion(contexte, base->GetNumero()).Substituts, nullptr);
  ASSERT_TRUE(SupprimerAbsence(base, absence, &r)) << (r != nullptr ? r->Message() : "");
  EXPECT_TRUE(DomaineAnnuleParAbsence(base, cours).EstVide());
}

}  // namespace
}  // namespace brevanor
