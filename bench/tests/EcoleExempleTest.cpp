// The sample school of the main job: written through the orders into a new base file that the
// program's own forms open, verify and calculate; never over a file already there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "EcoleExemple.h"
#include "app/application/BaseApplication.h"
#include "app/application/TachePrincipale.h"
#include "common/ReglagesTemporaires.h"
#include "engine/search/EnvironnementCalcul.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor::test {
namespace {

std::string ecoleExempleOctets(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A small school of the same make as the sample's, quick to build in the tests.
essai::TDescriptionEcole ecoleExemplePetite() {
  essai::TDescriptionEcole d = banc::DescriptionEcoleExemple();
  d.NombreCours = 60;
  d.Classes = 6;
  d.Groupes = 2;
  d.Professeurs = 12;
  d.Salles = 12;
  return d;
}

}  // namespace

TEST(EcoleExemple, LaBaseEcriteSOuvreSeVerifieEtSeCalcule) {
  TReglagesTemporaires reglages;
  const std::string chemin = (reglages.Dossier() / "exemple.ZOK").string();
  const essai::TDescriptionEcole d = ecoleExemplePetite();
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(banc::EcrireEcoleExemple(chemin, d, ecole)) << ecole.Erreur;
  EXPECT_EQ(ecole.Classes.size(), d.Classes);
  EXPECT_EQ(ecole.Professeurs.size(), d.Professeurs);
  EXPECT_EQ(ecole.Salles.size(), d.Salles);
  EXPECT_EQ(ecole.Cours.size() - ecole.Fils.size(), d.NombreCours);
  const std::string resume = banc::ResumeEcoleExemple(d, ecole);
  EXPECT_EQ(resume.rfind("6 classes (12 demi-classes), 2 groupes, 12 professeurs (4 demi-journées indisponibles", 0), 0u)
      << resume;
  {
    // The courses are in the file.
    TContexteApplication contexte(&CreerBaseApplication);
    TNetBase* base = contexte.BaseParNumero(0);
    base->OuvrirBase(chemin, {GOF_LectureSeule}, nullptr);
    std::uint32_t cours = 0;
    ParcourirCoursIndex0(base, [&](std::uint32_t, const TypeCours&) { ++cours; });
    EXPECT_EQ(cours, ecole.Cours.size());
  }
  std::ostringstream sortie, erreurs;
  EXPECT_EQ(ExecuterTachePrincipale({"verifier", chemin}, sortie, erreurs), 0) << sortie.str() << erreurs.str();
  ASSERT_EQ(ExecuterTachePrincipale({"calculer", chemin}, sortie, erreurs), 0) << erreurs.str();
  EXPECT_EQ(sortie.str().rfind("Cours placés : ", 0), 0u) << sortie.str();
  EXPECT_NE(sortie.str().find("/" + std::to_string(d.NombreCours) + "\n"), std::string::npos) << sortie.str();
}

// Nothing at the path is replaced: a file, another base or a dangling link stays as it was.
TEST(EcoleExemple, UnFichierDejaLaResteTelQuel) {
  TReglagesTemporaires reglages;
  const std::filesystem::path fichier = reglages.Dossier() / "base.ZOK";
  std::ofstream(fichier, std::ios::binary) << "ma base";
  const std::filesystem::path lien = reglages.Dossier() / "lien.ZOK";
  std::filesystem::create_symlink(reglages.Dossier() / "absente.ZOK", lien);
  for (const std::filesystem::path& p : {fichier, lien}) {
    SCOPED_TRACE(p.string());
    essai::TEcoleConstruite ecole;
    EXPECT_FALSE(banc::EcrireEcoleExemple(p.string(), ecoleExemplePetite(), ecole));
    EXPECT_EQ(ecole.Erreur, "Le fichier " + p.string() + " existe déjà : il est laissé tel quel.");
    EXPECT_TRUE(ecole.Cours.empty());
  }
  EXPECT_EQ(ecoleExempleOctets(fichier), "ma base");
  EXPECT_FALSE(std::filesystem::exists(reglages.Dossier() / "absente.ZOK"));
  EXPECT_TRUE(std::filesystem::is_symlink(lien));
}

}  // namespace brevanor::test
