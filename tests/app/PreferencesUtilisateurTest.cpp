// The user settings record (".CFG"): every field back after a write and a read, the version
// gates, the refusals, the bounds of the counts and lengths read, the bags' errors, the
// filters of the base and an owner taking its entry over.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>

#include "OutilsApplication.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/application/VersionProgramme.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

std::vector<std::uint8_t> preferencesImageSacEssai(const char* nom, std::int32_t valeur) {
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  sac->EchangerEntier(nom, valeur, seEcrire);
  return ImageSac(*sac);
}

// A record whose every field and block differs from its default.
TPreferencesUtilisateur preferencesToutesChangees() {
  TPreferencesUtilisateur p;
  ValeursParDefautPreferences(p);
  p.NePasDepositionnerCoursVerrouilles = 1;
  p.EtatCoursPosesALaMain = 1;
  p.OptionResolutionEchecs = 2;
  p.PermettreDeplacementCoursVerrouilles = 0;
  std::iota(p.AffichageFicheCours.begin(), p.AffichageFicheCours.end(), std::uint8_t{1});
  p.CleAffichage = "Grille.Élèves.6A";
  p.ConfirmationPropagation = 0;
  p.OptionKit = 0;
  p.AProposAChaqueEnregistrerSous = 1;
  p.OngletRepartitionServices = 1;
  p.Reserve = 7;
  p.OptionDialogueCours = 1;
  p.GenresAffichage = {1, 0, 1, 0, 1};
  p.GenresListes = {0, 1, 0, 1, 0};
  p.ChoixAffichage = {-3, 7, 0x12345678};
  p.OptionGrillesAffichees = 0;
  p.OptionsPlanning = {4, 5, 6};
  std::iota(p.OptionsGrilles.begin(), p.OptionsGrilles.end(), std::uint8_t{10});
  p.AffichagePlanning = {1, 2, 3};
  p.ListeProfesseurs = {4};
  p.ColonnesListeCours = std::vector<std::uint8_t>(300, 0xAB);
  p.CatalogueColonnes = {5, 6};
  p.OptionPreparationServices = 1;
  p.NommerGroupesCommeImport = 1;
  p.NePasDepositionnerRencontresVerrouillees = 1;
  p.PermettreDeplacementRencontresVerrouillees = 0;
  p.EtatRencontresPoseesALaMain = 1;
  p.ReglagesRencontres.AfficherDesiderata = 0;
  p.ReglagesRencontres.Professeurs[TOptionsAffichageRencontre::InfoSalle] = {0, 1, 4};
  p.ReglagesRencontres.Responsables[TOptionsAffichageRencontre::InfoResponsable] = {1, 1, 4};
  p.TransformationCours = {9, 9};
  for (std::size_t i = 0; i < p.MarquesExtraction.size(); ++i)
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(i); ++k)
      p.MarquesExtraction[i].emplace_back(1000 + k, static_cast<std::int32_t>(i) * 10 + k);
  p.ReglagesImprimantes = {0x11, 0x22};
  p.Courrier = {0x33};
  p.SacMenus = preferencesImageSacEssai("Menus.Largeur", 120);
  p.SacKit = preferencesImageSacEssai("Kit", -1);
  p.OptionAffichage = 1;
  p.SacCoherenceBase = preferencesImageSacEssai("TFormCoherenceBase.Hauteur", 480);
  p.OptionResolveur = 77;
  p.OptionPartiesClasses = 0;
  p.OptionServicesCoeur = 0;
  p.NePasAnnulerCoursGenants = 1;
  p.DefinitionsImpression = {1, 2, 3, 4, 5};
  p.AffichageVieScolaire.fill(0x5A);
  p.OptionMenu = 0;
  p.SacVieScolaire = preferencesImageSacEssai("Absences", 3);
  p.NiveauxPreparation = {12, 15, 40};
  return p;
}

TVersionLogiciel preferencesVersion(std::uint32_t majeure, std::uint32_t mineure, std::uint32_t release,
                                    std::uint32_t build) {
  return TVersionLogiciel::Nouvelle("ZOK", majeure, mineure, release, build);
}

TPreferencesUtilisateur preferencesDefaut() {
  TPreferencesUtilisateur p;
  ValeursParDefautPreferences(p);
  return p;
}

TEST(PreferencesUtilisateur, LeFichierEcritPuisLuRendChaqueChamp) {
  TDossierEssai dossier;
  const std::string chemin = CheminPreferences((dossier.Chemin / "Lycee.ZOK").string());
  EXPECT_EQ(std::filesystem::path(chemin).filename(), "Lycee.CFG");
  TPreferencesUtilisateur ecrit = preferencesToutesChangees();
  ecrit.ResumeGrille = {20, 30, 5};
  ASSERT_TRUE(EcrireFichierPreferences(chemin, ecrit).Reussi());

  TPreferencesUtilisateur lu;
  ASSERT_TRUE(LireFichierPreferences(chemin, lu));
  ecrit.ResumeGrille = {};  // written from the base, never applied
  InitialiserVersion(ecrit.Version.Valeur);
  EXPECT_EQ(lu, ecrit);

  // The fixed part lies at its offsets: magic word, version, summary, then offset 338 on.
  std::ifstream f(chemin, std::ios::binary);
  const std::vector<std::uint8_t> octets{std::istreambuf_iterator<char>(f), {}};
  ASSERT_GT(octets.size(), 563u);
  EXPECT_EQ(octets[0], 0xED);
  EXPECT_EQ(octets[1], 0xDA);
  EXPECT_EQ(octets[2 + 256], 14);            // the writer's major number
  EXPECT_EQ(octets[274], 20);                // the grid summary
  EXPECT_EQ(octets[338], 1);                 // do not unplace locked courses
  EXPECT_EQ(octets[339], 1);
  EXPECT_EQ(octets[390], 16);                // the display key's length: "Grille.Élèves.6A"
  EXPECT_EQ(octets[441], 0);
  EXPECT_EQ(octets[457], 0xFD);              // the first display choice, -3
  EXPECT_EQ(octets[473], 10);                // the grid options
  EXPECT_EQ(octets[563], 3);                 // block 1's 32-bit length
}

TEST(PreferencesUtilisateur, LesPortesDeVersionDecidentDeCeQuiEstLu) {
  const TPreferencesUtilisateur ecrit = preferencesToutesChangees();
  const TPreferencesUtilisateur defaut = preferencesDefaut();
  {
    // 14.0.1.5 holds no fields 24 and 25: they keep their defaults, the rest reads on.
    TPreferencesUtilisateur lu;
    ASSERT_TRUE(LirePreferencesOctets(OctetsPreferences(ecrit, preferencesVersion(14, 0, 1, 5)), lu));
    EXPECT_EQ(lu.AffichageVieScolaire, defaut.AffichageVieScolaire);
    EXPECT_EQ(lu.OptionMenu, 1);
    EXPECT_EQ(lu.SacVieScolaire, ecrit.SacVieScolaire);
    EXPECT_EQ(lu.NiveauxPreparation, ecrit.NiveauxPreparation);
  }
  {
    TPreferencesUtilisateur lu;
    ASSERT_TRUE(LirePreferencesOctets(OctetsPreferences(ecrit, preferencesVersion(14, 0, 1, 6)), lu));
    EXPECT_EQ(lu.AffichageVieScolaire, ecrit.AffichageVieScolaire);
    EXPECT_EQ(lu.OptionMenu, 0);
  }
  // A major number of 13 or less, or a magic word with its bytes swapped: every default.
  std::vector<std::uint8_t> inverse = OctetsPreferences(ecrit, preferencesVersion(14, 0, 3, 1));
  std::swap(inverse[0], inverse[1]);
  for (const auto& octets : {OctetsPreferences(ecrit, preferencesVersion(13, 9, 9, 9)),
                             OctetsPreferences(ecrit, preferencesVersion(10, 0, 0, 0)), inverse,
                             std::vector<std::uint8_t>{0xED}, std::vector<std::uint8_t>{}}) {
    TPreferencesUtilisateur lu = ecrit;
    EXPECT_FALSE(LirePreferencesOctets(octets, lu)) << octets.size();
    EXPECT_EQ(lu, defaut);
  }
}

TEST(PreferencesUtilisateur, UnEnregistrementCoupeOuFauxGardeCeQuiEtaitLuAvant) {
  const TPreferencesUtilisateur ecrit = preferencesToutesChangees();
  const std::vector<std::uint8_t> entier = OctetsPreferences(ecrit, preferencesVersion(14, 0, 3, 1));
  // Offset of block 12 (the extraction marks): after block 11's 4 + 2 bytes.
  const std::size_t bloc1 = 563;
  std::size_t marques = bloc1;
  for (std::size_t n : {ecrit.AffichagePlanning.size(), ecrit.ListeProfesseurs.size(), ecrit.ColonnesListeCours.size(),
                        ecrit.CatalogueColonnes.size()})
    marques += 4 + n;
  marques += 5 + 84 + 4 + ecrit.TransformationCours.size();

  const auto ecrire32 = [](std::vector<std::uint8_t>& o, std::size_t a, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) o[a + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  struct Cas {
    const char* nom;
    std::function<void(std::vector<std::uint8_t>&)> alterer;
  };
  const std::vector<Cas> cas = {
      {"coupé dans les marques", [&](auto& o) { o.resize(marques + 4 + 5); }},
      {"compte de marques au-delà des octets", [&](auto& o) { ecrire32(o, marques, 0x7FFFFFFF); }},
      {"compte de marques négatif", [&](auto& o) { ecrire32(o, marques, 0xFFFFFFFF); }},
      {"longueur de bloc au-delà des octets", [&](auto& o) { ecrire32(o, marques - 6, 0x7FFFFFF0); }},
  };
  for (const Cas& c : cas) {
    std::vector<std::uint8_t> octets = entier;
    c.alterer(octets);
    TPreferencesUtilisateur lu;
    EXPECT_FALSE(LirePreferencesOctets(octets, lu)) << c.nom;
    // What lies before the fault is applied, what lies after keeps its default.
    EXPECT_EQ(lu.CatalogueColonnes, ecrit.CatalogueColonnes) << c.nom;
    EXPECT_EQ(lu.ReglagesRencontres, ecrit.ReglagesRencontres) << c.nom;
    EXPECT_TRUE(lu.Courrier.empty()) << c.nom;
    EXPECT_EQ(lu.OptionMenu, 1) << c.nom;
  }
}

TEST(PreferencesUtilisateur, UnSacAbimeNeVideQueCeSac) {
  TPreferencesUtilisateur ecrit = preferencesToutesChangees();
  std::vector<std::uint8_t> octets = OctetsPreferences(ecrit, preferencesVersion(14, 0, 3, 1));
  // Break the menus' bag: its image follows the mail block.
  const std::vector<std::uint8_t>& image = ecrit.SacMenus;
  const auto it = std::search(octets.begin(), octets.end(), image.begin(), image.end());
  ASSERT_NE(it, octets.end());
  *it ^= 0xFF;  // the signature
  TPreferencesUtilisateur lu;
  EXPECT_FALSE(LirePreferencesOctets(octets, lu));
  EXPECT_TRUE(lu.SacMenus.empty());
  EXPECT_EQ(lu.Courrier, ecrit.Courrier);
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  ASSERT_TRUE(LireImageSac(ecrit.SacCoherenceBase, *sac));
  EXPECT_EQ(sac->LireEntier("TFormCoherenceBase.Hauteur", 0), 480);
  EXPECT_FALSE(LireImageSac({1, 2, 3}, *sac));
  EXPECT_EQ(sac->Nombre(), 0);
}

TEST(PreferencesUtilisateur, LaBaseFiltreLesMarquesLesNiveauxEtLesDefinitions) {
  const TPreferencesUtilisateur ecrit = preferencesToutesChangees();
  const std::vector<std::uint8_t> octets = OctetsPreferences(ecrit, preferencesVersion(14, 0, 3, 1));
  TContextePreferences contexte;
  contexte.MarqueExiste = [](std::size_t liste, std::int32_t ident) { return liste != 3 && ident != 1001; };
  contexte.NiveauExiste = [](std::int32_t ident) { return ident != 15; };
  contexte.DefinitionsImpressionExistent = false;
  TPreferencesUtilisateur lu;
  ASSERT_TRUE(LirePreferencesOctets(octets, lu, contexte));
  EXPECT_TRUE(lu.MarquesExtraction[3].empty());
  EXPECT_EQ(lu.MarquesExtraction[2], (std::vector<TPreferencesUtilisateur::TMarque>{{1000, 20}}));
  EXPECT_EQ(lu.MarquesExtraction[9].size(), 8u);
  EXPECT_EQ(lu.NiveauxPreparation, (std::vector<std::int32_t>{12, 40}));
  // The definitions' block is skipped whole: what follows it reads on.
  EXPECT_TRUE(lu.DefinitionsImpression.empty());
  EXPECT_EQ(lu.AffichageVieScolaire, ecrit.AffichageVieScolaire);
  EXPECT_EQ(lu.SacVieScolaire, ecrit.SacVieScolaire);
}

TEST(PreferencesUtilisateur, UnProprietairePrendSonBlocEnGardantSaPlace) {
  struct TRetablir {
    ~TRetablir() { RetablirBlocsPreferences(); }
  } retablir;
  std::string courrier;
  ASSERT_TRUE(EnregistrerBlocPreferences(
      {"Courrier", [&](TPreferencesUtilisateur&) { courrier = "défaut"; },
       [](TEcrivainPreferences& e, const TPreferencesUtilisateur&) { return e.Entier32(42), true; },
       [&](TLecteurPreferences& l, TPreferencesUtilisateur&) {
         std::int32_t v = 0;
         if (!l.Entier32(v)) return false;
         courrier = std::to_string(v);
         return true;
       }}));
  EXPECT_FALSE(EnregistrerBlocPreferences({"Inconnu", {}, {}, {}}));
  const TPreferencesUtilisateur ecrit = preferencesToutesChangees();
  EXPECT_EQ(courrier, "défaut");
  TPreferencesUtilisateur lu;
  ASSERT_TRUE(LirePreferencesOctets(OctetsPreferences(ecrit, preferencesVersion(14, 0, 3, 1)), lu));
  EXPECT_EQ(courrier, "42");
  EXPECT_EQ(lu.SacMenus, ecrit.SacMenus);
  EXPECT_EQ(lu.NiveauxPreparation, ecrit.NiveauxPreparation);
}

TEST(PreferencesUtilisateur, UnFichierAbsentOuDUnAutreProgrammeLaisseLesDefauts) {
  TDossierEssai dossier;
  TPreferencesUtilisateur lu = preferencesToutesChangees();
  EXPECT_FALSE(LireFichierPreferences((dossier.Chemin / "absent.CFG").string(), lu));
  EXPECT_EQ(lu, preferencesDefaut());
  const std::string autre = (dossier.Chemin / "autre.CFG").string();
  std::ofstream(autre, std::ios::binary) << "PK\x03\x04 not a settings record";
  lu = preferencesToutesChangees();
  EXPECT_FALSE(LireFichierPreferences(autre, lu));
  EXPECT_EQ(lu, preferencesDefaut());
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// The meeting grid's legend: its 84 bytes as the defaults give them, the reset of the display
// preferences bringing them back, and a record of another length, a flag other than 0 or 1 or
// a row outside 0 to 4 read as the defaults while the fields after it are still read.
TEST(PreferencesUtilisateur, MeetingGridLegendBytesDefaultsAndRefusals) {
  const TOptionsAffichageRencontre defaut;
  std::array<std::uint8_t, 84> attendu{};
  attendu[0] = 1;
  const std::array<std::array<std::uint8_t, 3>, 10> entrees{
      {{1, 1, 2}, {0, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 3}, {1, 1, 2}, {1, 1, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 3}}};
  for (std::size_t i = 0; i < entrees.size(); ++i) {
    attendu[4 + 8 * i] = entrees[i][0];
    attendu[5 + 8 * i] = entrees[i][1];
    attendu[8 + 8 * i] = entrees[i][2];
  }
  EXPECT_EQ(defaut.Octets(), attendu);

  TPreferencesUtilisateur p = preferencesToutesChangees();
  ASSERT_NE(p.ReglagesRencontres, defaut);
  ValeursParDefautPreferences(p);
  EXPECT_EQ(p.ReglagesRencontres, defaut);

  const TPreferencesUtilisateur ecrit = preferencesToutesChangees();
  const std::array<std::uint8_t, 84> image = ecrit.ReglagesRencontres.Octets();
  TOptionsAffichageRencontre relu;
  ASSERT_TRUE(TOptionsAffichageRencontre::DepuisOctets(image, relu));
  EXPECT_EQ(relu, ecrit.ReglagesRencontres);
  EXPECT_FALSE(TOptionsAffichageRencontre::DepuisOctets(std::span(image).first(83), relu));
  EXPECT_EQ(relu, defaut);

  const std::vector<std::uint8_t> entier = OctetsPreferences(ecrit, preferencesVersion(14, 0, 3, 1));
  const auto debut = std::search(entier.begin(), entier.end(), image.begin(), image.end());
  ASSERT_NE(debut, entier.end());
  const auto legende = static_cast<std::size_t>(debut - entier.begin());
  struct Cas {
    const char* nom;
    std::size_t octet;
    std::uint8_t valeur;
  };
  // 0 the wishes flag, 2 the teachers' grid, 3 the guardians' grid back to its defaults.
  struct CasGrille {
    const char* nom;
    std::size_t octet;
    std::uint8_t valeur;
    int defaut;
  };
  const CasGrille cas[] = {
      {"desiderata 2", 0, 2, 0},
      {"shown 2 (teachers, subject)", 4, 2, 2},
      {"available 255 (guardians, room)", 44 + 32 + 1, 255, 3},
      {"row 5 (teachers, guardian)", 4 + 24 + 4, 5, 2},
      {"negative row (guardians, student)", 44 + 16 + 7, 0x80, 3},
      // Two available lines of the teachers' grid on one row (subject on the student's).
      {"row taken twice (teachers)", 4 + 4, 0, 2},
  };
  for (const CasGrille& c : cas) {
    std::vector<std::uint8_t> octets = entier;
    octets[legende + c.octet] = c.valeur;
    TPreferencesUtilisateur lu;
    EXPECT_TRUE(LirePreferencesOctets(octets, lu)) << c.nom;
    TOptionsAffichageRencontre attendue = ecrit.ReglagesRencontres;
    if (c.defaut == 0) attendue.AfficherDesiderata = defaut.AfficherDesiderata;
    if (c.defaut != 0) attendue.DuGenre(c.defaut) = defaut.DuGenre(c.defaut);
    EXPECT_EQ(lu.ReglagesRencontres, attendue) << c.nom;
    EXPECT_EQ(lu.TransformationCours, ecrit.TransformationCours) << c.nom;
  }
}

}  // namespace
}  // namespace brevanor::test
