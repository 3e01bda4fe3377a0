// The school built through the orders of a product base (the same base from the same seed, the
// records a timetabler enters), and the headless calculation on its file: placed over total,
// the courses left and the run's figures, the 300-course school placed whole, two copies
// calculated alike, the optimiser after the placement, the file saved or left as it was, bad
// files and options refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include <unistd.h>

#include "app/application/BaseApplication.h"
#include "app/application/TacheCalcul.h"
#include "app/application/TachePrincipale.h"
#include "common/ReglagesTemporaires.h"
#include "core/services/Qo.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/search/JournalRecherche.h"
#include "engine/search/PiloteCalcul.h"
#include "model/OutilsFusion.h"

namespace brevanor::test {

namespace {

std::vector<std::uint8_t> calculOctets(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class TacheCalcul : public ::testing::Test {
 protected:
  std::string Chemin(const std::string& nom = "ecole.ZOK") const { return (reglages.Dossier() / nom).string(); }
  // A product base made at the path with the school built in it through its orders, then
  // saved; the records' snapshot in instantane when asked.
  void CreerEcole(const std::string& chemin, const essai::TDescriptionEcole& d, essai::TEcoleConstruite& e,
                  std::vector<std::uint8_t>* instantane = nullptr) {
    TContexteApplication contexte(&CreerBaseApplication);
    contexte.DefinirHorloge([] { return 46000.5; });
    TNetBase* base = contexte.BaseParNumero(0);
    base->CreerBase(chemin, {}, nullptr);
    contexte.DefinirNumeroBaseCourante(0);
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    const bool construite = essai::ConstruireEcoleParOrdres(base, d, e);
    if (instantane != nullptr) *instantane = InstantaneGenres(base);
    LibererMoteurBase(contexte, 0);
    ASSERT_TRUE(construite) << e.Erreur;
    TResultat* r = base->Enregistrer();
    ASSERT_EQ(r, nullptr) << r->Message();
  }
  // The courses of the file by state (normal courses, not children).
  TCompteursEtatsCours Etats(const std::string& chemin) {
    TContexteApplication contexte(&CreerBaseApplication);
    TNetBase* base = contexte.BaseParNumero(0);
    base->OuvrirBase(chemin, {GOF_LectureSeule}, nullptr);
    ExtraireTousLesCours(contexte, 0);
    TCompteursEtatsCours c;
    CompterEtatsCours(base, c);
    return c;
  }
  // The fathers whose children leave a resource of theirs unused: the calculation leaves them
  // out, as the calculation window does.
  std::uint32_t PeresMisDeCote(const std::string& chemin) {
    TContexteApplication contexte(&CreerBaseApplication);
    TNetBase* base = contexte.BaseParNumero(0);
    base->OuvrirBase(chemin, {GOF_LectureSeule}, nullptr);
    ExtraireTousLesCours(contexte, 0);
    std::vector<std::uint32_t> peres;
    RetirerCoursFixesDeLExtraction(base, peres);
    return static_cast<std::uint32_t>(peres.size());
  }
  int Lancer(std::vector<std::string> arguments) {
    sortie.str({});
    erreurs.str({});
    return ExecuterTachePrincipale(arguments, sortie, erreurs);
  }

  TReglagesTemporaires reglages;
  std::ostringstream sortie, erreurs;
};

essai::TDescriptionEcole petiteEcole() {
  essai::TDescriptionEcole d;
  d.NombreCours = 40;
  d.Professeurs = 12;
  d.Classes = 6;
  d.Groupes = 2;
  d.Salles = 12;
  d.PourcentQuinzaines = 20;
  d.PourcentPeres = 10;
  return d;
}

}  // namespace

// What the orders made: every kind of record the description asks for, each course with a
// teacher, pupils and a room, fortnight courses, fathers with a week-A and a week-B child.
TEST_F(TacheCalcul, LEcoleEstFaiteDesEnregistrementsDUnEtablissement) {
  essai::TEcoleConstruite e;
  const essai::TDescriptionEcole d = petiteEcole();
  ASSERT_NO_FATAL_FAILURE(CreerEcole(Chemin(), d, e));
  EXPECT_EQ(e.Professeurs.size(), d.Professeurs);
  EXPECT_EQ(e.Parties.size(), 2 * d.Classes);
  EXPECT_EQ(e.Groupes.size(), d.Groupes);
  EXPECT_EQ(e.GroupesDeSalles.size(), d.GroupesDeSalles);
  EXPECT_EQ(e.Disponibilites, d.Professeurs / d.ProfesseursIndisponibles);
  EXPECT_FALSE(e.Peres.empty());
  EXPECT_EQ(e.Fils.size(), 2 * e.Peres.size());
  EXPECT_EQ(e.Cours.size(), d.NombreCours + e.Fils.size());

  TContexteApplication contexte(&CreerBaseApplication);
  TNetBase* base = contexte.BaseParNumero(0);
  base->OuvrirBase(Chemin(), {GOF_LectureSeule}, nullptr);
  std::uint32_t quinzaines = 0;
  for (std::uint32_t c : e.Cours) {
    TypeCours a;
    ASSERT_TRUE(TCours::Lire(base, c, a)) << c;
    EXPECT_EQ(a.Etat, EC_NonPlace) << c;
    const bool fils = a.Parente == PC_CoursFils;
    if (!fils && a.Parente != PC_CoursPere && a.Periode != PS_SemaineAB) ++quinzaines;
    std::set<std::uint8_t> genres;
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, c)) {
      TypeRelationCoursRessource rel;
      ASSERT_TRUE(TRelationCoursRessource::Lire(base, r, rel));
      genres.insert(rel.GenreRessource);
    }
    EXPECT_TRUE(genres.count(GenreProfesseur) == 1 && genres.count(GenreSalle) == 1) << c;
    if (!fils) {
      EXPECT_TRUE(genres.count(GenreClasse) + genres.count(GenrePartieDeClasse) + genres.count(GenreGroupe) >= 1) << c;
    }
  }
  EXPECT_GT(quinzaines, 0u);
  for (std::size_t i = 0; i < e.Fils.size(); ++i) {
    TypeCours a;
    ASSERT_TRUE(TCours::Lire(base, e.Fils[i], a));
    EXPECT_EQ(a.CoursPere, e.Peres[i / 2]);
    EXPECT_EQ(a.Periode, i % 2 == 0 ? PS_SemaineA : PS_SemaineB);
  }
}

// A school made by the product's own orders is consistent: the check of its file reports
// nothing, before and after the calculation has placed it.
TEST_F(TacheCalcul, LEcoleConstruiteSeVerifieSansMessage) {
  essai::TEcoleConstruite e;
  ASSERT_NO_FATAL_FAILURE(CreerEcole(Chemin(), petiteEcole(), e));
  EXPECT_EQ(Lancer({"verifier", Chemin()}), 0) << sortie.str() << erreurs.str();
  EXPECT_EQ(sortie.str(), "");
  ASSERT_EQ(Lancer({"calculer", Chemin()}), 0) << erreurs.str();
  EXPECT_EQ(Lancer({"verifier", Chemin()}), 0) << sortie.str() << erreurs.str();
  EXPECT_EQ(sortie.str(), "");
}

// One seed, one base: two schools built from one description in two new bases hold the same
// records and write the same file, byte for byte; another seed, another school.
TEST_F(TacheCalcul, UneGraineDonneToujoursLaMemeBase) {
  std::vector<std::uint8_t> premiere, seconde;
  essai::TEcoleConstruite e1, e2;
  ASSERT_NO_FATAL_FAILURE(CreerEcole(Chemin("a.ZOK"), petiteEcole(), e1, &premiere));
  ASSERT_NO_FATAL_FAILURE(CreerEcole(Chemin("b.ZOK"), petiteEcole(), e2, &seconde));
  EXPECT_FALSE(premiere.empty());
  EXPECT_EQ(premiere, seconde);
  EXPECT_EQ(calculOctets(Chemin("a.ZOK")), calculOctets(Chemin("b.ZOK")));
  essai::TDescriptionEcole autre = petiteEcole();
  autre.Graine = 29;
  std::vector<std::uint8_t> troisieme;
  essai::TEcoleConstruite e3;
  ASSERT_NO_FATAL_FAILURE(CreerEcole(Chemin("c.ZOK"), autre, e3, &troisieme));
  EXPECT_NE(troisieme, premiere);
}

// The calculation places the school, prints placed over total and the courses left, and saves
// the file; without saving the file stays as it was.
TEST_F(TacheCalcul, LeCalculPlaceLEcoleEtEnregistreLaBase) {
  essai::TEcoleConstruite e;
  ASSERT_NO_FATAL_FAILURE(CreerEcole(Chemin(), petiteEcole(), e));
  const auto avant = calculOctets(Chemin());
  ASSERT_EQ(Lancer({"calculer", Chemin(), "--sans-enregistrer"}), 0) << erreurs.str();
  EXPECT_EQ(calculOctets(Chemin()), avant);
  EXPECT_EQ(Etats(Chemin()).Tous[EC_NonPlace], petiteEcole().NombreCours);

  ASSERT_EQ(Lancer({"calculer", Chemin()}), 0) << erreurs.str();
  const TCompteursEtatsCours etats = Etats(Chemin());
  const std::uint32_t places = etats.Tous[EC_Pose];
  EXPECT_EQ(etats.Total, petiteEcole().NombreCours);
  EXPECT_GT(places, etats.Total / 2) << sortie.str();
  const std::uint32_t misDeCote = PeresMisDeCote(Chemin());
  EXPECT_GT(misDeCote, 0u) << "the school has fathers whose children leave a resource unused";
  EXPECT_EQ(etats.Tous[EC_NonPlace], misDeCote) << "every course was tried but those fathers";
  const std::string attendu = "Cours placés : " + std::to_string(places) + "/" + std::to_string(etats.Total) + "\n";
  EXPECT_EQ(sortie.str().rfind(attendu, 0), 0u) << sortie.str();
  // One line per course left, with its reason.
  std::size_t lignes = 0;
  for (std::size_t p = sortie.str().find("\n  cours "); p != std::string::npos; p = sortie.str().find("\n  cours ", p + 1))
    ++lignes;
  EXPECT_EQ(lignes, etats.Tous[EC_EnEchec]);
  // The failed courses by reason add up to those left failed.
  const std::string texte = sortie.str();
  const std::size_t parRaison = texte.find("Échecs par raison :");
  ASSERT_NE(parRaison, std::string::npos) << texte;
  const std::size_t debutRaisons = parRaison + std::string("Échecs par raison :").size();
  std::istringstream raisons(texte.substr(debutRaisons, texte.find('\n', parRaison) - debutRaisons));
  std::uint32_t somme = 0;
  for (std::string nom, nombre; raisons >> nom >> nombre;) somme += static_cast<std::uint32_t>(std::stoul(nombre));
  if (etats.Tous[EC_EnEchec] == 0) {
    EXPECT_NE(texte.find("Échecs par raison : aucun\n"), std::string::npos) << texte;
  }
  EXPECT_EQ(somme, etats.Tous[EC_EnEchec]) << texte;
  for (const char* ligne : {"Statistiques des professeurs : ", "Statistiques des classes : ",
                            "Violations : suivi désactivé\n", "Durée : "})
    EXPECT_NE(texte.find(ligne), std::string::npos) << ligne << '\n' << texte;
}

// The school of 300 courses the builder makes by default is placed whole but the fathers left
// out, and its figures printed.
TEST_F(TacheCalcul, LEcoleDeTroisCentsCoursSePlaceEntierementHormisLesPeresMisDeCote) {
  essai::TEcoleConstruite e;
  ASSERT_NO_FATAL_FAILURE(CreerEcole(Chemin(), essai::TDescriptionEcole{}, e));
  ASSERT_EQ(Lancer({"calculer", Chemin(), "--sans-enregistrer"}), 0) << erreurs.str();
  const std::string texte = sortie.str();
  const std::string places = "Cours placés : " + std::to_string(300 - PeresMisDeCote(Chemin())) + "/300\n";
  EXPECT_EQ(texte.rfind(places, 0), 0u) << texte;
  for (const char* ligne : {"Échecs par raison : aucun\n", "Statistiques des professeurs : ",
                            "Statistiques des classes : ", "Violations : ", "Durée : "})
    EXPECT_NE(texte.find(ligne), std::string::npos) << ligne << '\n' << texte;
}

// Two calculations on two copies of one base file, each at the same fixed time, save the same
// records.
TEST_F(TacheCalcul, DeuxCalculsSurDeuxCopiesFinissentIdentiques) {
  essai::TEcoleConstruite e;
  ASSERT_NO_FATAL_FAILURE(CreerEcole(Chemin(), petiteEcole(), e));
  std::vector<std::vector<std::uint8_t>> enregistrements;
  for (const char* nom : {"copie1.ZOK", "copie2.ZOK"}) {
    std::filesystem::copy_file(Chemin(), Chemin(nom));
    {
      TContexteApplication contexte(&CreerBaseApplication);
      contexte.DefinirHorloge([] { return 46000.5; });
      ASSERT_EQ(ExecuterTacheCalcul(contexte, Chemin(nom), TOptionsTacheCalcul{}, sortie, erreurs), 0) << erreurs.str();
    }
    TContexteApplication contexte(&CreerBaseApplication);
    TNetBase* base = contexte.BaseParNumero(0);
    base->OuvrirBase(Chemin(nom), {GOF_LectureSeule}, nullptr);
    enregistrements.push_back(InstantaneGenres(base));
  }
  EXPECT_FALSE(enregistrements[0].empty());
  EXPECT_EQ(enregistrements[0], enregistrements[1]);
  EXPECT_EQ(Etats(Chemin("copie1.ZOK")).Tous[EC_NonPlace], PeresMisDeCote(Chemin("copie1.ZOK")))
      << "the copies were calculated";
}

// The time limit is read on the context's steady clock: once it is reached the run stops, the
// courses it placed before stay placed, and the figures say the limit was met.
TEST_F(TacheCalcul, LaLimiteDeTempsArreteLeCalcul) {
  essai::TEcoleConstruite e;
  ASSERT_NO_FATAL_FAILURE(CreerEcole(Chemin(), petiteEcole(), e));
  TOptionsTacheCalcul options;
  std::string erreur;
  ASSERT_TRUE(LireOptionsTacheCalcul({"--limite=1", "--sans-enregistrer"}, options, erreur)) << erreur;
  EXPECT_EQ(options.LimiteMillisecondes, 1000u);
  EXPECT_FALSE(options.Enregistrer);
  EXPECT_FALSE(options.Resoluteur);
  TContexteApplication contexte(&CreerBaseApplication);
  std::uint64_t maintenant = 0;
  // Every reading of the clock is 400 ms later: the third poll of the run is past the limit.
  contexte.DefinirHorlogeStable([&] { return maintenant += 400; });
  ASSERT_EQ(ExecuterTacheCalcul(contexte, Chemin(), options, sortie, erreurs), 0) << erreurs.str();
  EXPECT_NE(sortie.str().find("(limite atteinte)"), std::string::npos) << sortie.str();
  const std::string tout = "Cours placés : " + std::to_string(petiteEcole().NombreCours) + "/";
  EXPECT_NE(sortie.str().rfind(tout, 0), 0u) << sortie.str();
}

// With the integrated resolver, each course's resolution has the time gauge of the option
// "placementauto.timeout_resoluteur" (300,000 ms by default) on the context's steady clock, as in
// the calculation window: a resolution past it is interrupted, and the run goes on with the next
// course, to the end; the run itself has no limit. The same school is calculated with its clock
// read 300 s apart (each resolution's gauge expired at its first poll: it searches nothing), then
// 50 s apart (each resolution searches from its third poll and is interrupted at its sixth).
TEST_F(TacheCalcul, LaResolutionDUnCoursSArreteASonDelaiEtLeCalculContinue) {
  // One teacher given more hours than a week holds: courses go to the resolver.
  essai::TDescriptionEcole d = petiteEcole();
  d.NombreCours = 24;
  d.Professeurs = 1;
  essai::TEcoleConstruite e;
  ASSERT_NO_FATAL_FAILURE(CreerEcole(Chemin(), d, e));
  TOptionsTacheCalcul options;
  std::string erreur;
  ASSERT_TRUE(LireOptionsTacheCalcul({"--resoluteur", "--sans-enregistrer"}, options, erreur)) << erreur;
  struct Calcul {
    std::uint64_t Recherches = 0;
    std::string Sortie;
  };
  const auto calculer = [&](std::uint64_t pas) {
    TJournalRecherche journal;
    TOptionsTacheCalcul o = options;
    o.Journal = &journal;
    TContexteApplication contexte(&CreerBaseApplication);
    std::uint64_t maintenant = 0;
    contexte.DefinirHorlogeStable([&] { return maintenant += pas; });
    sortie.str({});
    EXPECT_EQ(ExecuterTacheCalcul(contexte, Chemin(), o, sortie, erreurs), 0) << erreurs.str();
    Calcul c{0, sortie.str()};
    for (const TCoursJournal& j : journal.Tous()) c.Recherches += j.Recherches;
    return c;
  };
  const Calcul sansResolution = calculer(300000), resolutionsCoupees = calculer(50000);
  for (const Calcul* c : {&sansResolution, &resolutionsCoupees}) {
    EXPECT_EQ(c->Sortie.find("(limite atteinte)"), std::string::npos) << c->Sortie;
    EXPECT_NE(c->Sortie.find("  cours "), std::string::npos) << "courses failed\n" << c->Sortie;
    // Every course was tried: those left are failed, none is left unplaced.
    EXPECT_EQ(c->Sortie.find(" : non placé\n"), std::string::npos) << c->Sortie;
  }
  EXPECT_GT(resolutionsCoupees.Recherches, sansResolution.Recherches) << "the resolutions searched";
}

// The optimiser's option: its limit in minutes (none by default or with 0, a week at most).
TEST_F(TacheCalcul, LOptionDeLOptimiseur) {
  struct Cas {
    const char* Option;
    bool Lue;
    std::uint64_t Limite;
  } const cas[] = {
      {"--optimiser", true, 0},          {"--optimiser=0", true, 0},       {"--optimiser=3", true, 180000},
      {"--optimiser=10080", true, 604800000}, {"--optimiser=10081", false, 0}, {"--optimiser=", false, 0},
      {"--optimiser=2m", false, 0},      {"--optimiser=-1", false, 0},     {"--optimiseur", false, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Option);
    TOptionsTacheCalcul options;
    std::string erreur;
    EXPECT_EQ(LireOptionsTacheCalcul({"--resoluteur", c.Option}, options, erreur), c.Lue);
    if (!c.Lue) {
      EXPECT_EQ(erreur, c.Option);
      continue;
    }
    EXPECT_TRUE(options.Optimiser);
    EXPECT_TRUE(options.Resoluteur);
    EXPECT_EQ(options.LimiteOptimisationMillisecondes, c.Limite);
    EXPECT_EQ(options.LimiteMillisecondes, 0u) << "the placement keeps no limit";
  }
  TOptionsTacheCalcul sans;
  std::string erreur;
  ASSERT_TRUE(LireOptionsTacheCalcul({}, sans, erreur));
  EXPECT_FALSE(sans.Optimiser);
}

// After the placement the optimiser runs on the placed school until its limit, read on the
// context's steady clock, stops it; it prints the teachers' three criteria before and after
// it, its improvements and its time, and every course the placement placed stays placed in
// the file saved.
TEST_F(TacheCalcul, LOptimiseurSuitLePlacement) {
  essai::TEcoleConstruite e;
  ASSERT_NO_FATAL_FAILURE(CreerEcole(Chemin(), petiteEcole(), e));
  TOptionsTacheCalcul options;
  std::string erreur;
  ASSERT_TRUE(LireOptionsTacheCalcul({"--optimiser=1"}, options, erreur)) << erreur;
  TContexteApplication contexte(&CreerBaseApplication);
  std::uint64_t maintenant = 0;
  // Every reading is 20 s later: the placement has no limit, the optimiser stops within a few
  // polls.
  contexte.DefinirHorlogeStable([&] { return maintenant += 20000; });
  ASSERT_EQ(ExecuterTacheCalcul(contexte, Chemin(), options, sortie, erreurs), 0) << erreurs.str();
  const std::string texte = sortie.str();
  const std::size_t optimisation = texte.find("Optimisation des professeurs : ");
  ASSERT_NE(optimisation, std::string::npos) << texte;
  EXPECT_LT(texte.find("Durée : "), optimisation) << "after the placement";
  for (const char* critere : {"1/2 journées libres", "Durée cumulée des trous", "Cours isolés"})
    EXPECT_NE(texte.find(critere, optimisation), std::string::npos) << critere << "\n" << texte;
  const std::size_t duree = texte.find("Durée de l'optimisation : ", optimisation);
  ASSERT_NE(duree, std::string::npos) << texte;
  EXPECT_NE(texte.find("(limite atteinte)", duree), std::string::npos) << texte;
  const TCompteursEtatsCours etats = Etats(Chemin());
  const std::string places = "Cours placés : " + std::to_string(etats.Tous[EC_Pose]) + "/";
  EXPECT_EQ(texte.rfind(places, 0), 0u) << texte;
}

// A new base has no resource: every statistics total is 0 (the not-designated teacher, a
// default record, is no teacher).
TEST_F(TacheCalcul, LesStatistiquesDUneBaseNeuveSontNulles) {
  ASSERT_EQ(Lancer({"nouvelle", Chemin()}), 0) << erreurs.str();
  ASSERT_EQ(Lancer({"calculer", Chemin(), "--sans-enregistrer"}), 0) << erreurs.str();
  const std::string texte = sortie.str();
  for (const char* nom : {"professeurs", "classes"})
    EXPECT_NE(texte.find(std::string("Statistiques des ") + nom +
                         " : 0 trous de 0 pas, 0 cours isolés, 0 demi-journées libres\n"),
              std::string::npos)
        << texte;
}

// Files that cannot be calculated and bad options: a clear message and a non-zero code, the
// file untouched.
TEST_F(TacheCalcul, FichiersEtOptionsRefuses) {
  EXPECT_EQ(Lancer({"calculer", Chemin("absente.ZOK")}), 1);
  EXPECT_NE(erreurs.str().find("Le fichier n'existe pas !"), std::string::npos) << erreurs.str();
  EXPECT_FALSE(std::filesystem::exists(Chemin("absente.ZOK")));

  const std::vector<std::uint8_t> illisible{'n', 'i', ' ', 'b', 'a', 's', 'e'};
  std::ofstream(Chemin("illisible.ZOK"), std::ios::binary)
      .write(reinterpret_cast<const char*>(illisible.data()), static_cast<std::streamsize>(illisible.size()));
  EXPECT_EQ(Lancer({"calculer", Chemin("illisible.ZOK")}), 1);
  EXPECT_FALSE(erreurs.str().empty());
  EXPECT_EQ(calculOctets(Chemin("illisible.ZOK")), illisible);

  for (const char* option : {"--limite=", "--limite=-1", "--limite=12s", "--vite"}) {
    EXPECT_EQ(Lancer({"calculer", Chemin(), option}), 2) << option;
    EXPECT_NE(erreurs.str().find(option), std::string::npos) << erreurs.str();
  }
}

// A file the program may only read is refused before anything runs (as root every file can be
// written, so there is nothing to check).
TEST_F(TacheCalcul, UneBaseEnLectureSeuleEstRefusee) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes every file";
  essai::TEcoleConstruite e;
  ASSERT_NO_FATAL_FAILURE(CreerEcole(Chemin(), petiteEcole(), e));
  const auto avant = calculOctets(Chemin());
  std::filesystem::permissions(Chemin(), std::filesystem::perms::owner_read);
  EXPECT_EQ(Lancer({"calculer", Chemin()}), 1);
  EXPECT_FALSE(erreurs.str().empty());
  std::filesystem::permissions(Chemin(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(calculOctets(Chemin()), avant);
}

}  // namespace brevanor::test
