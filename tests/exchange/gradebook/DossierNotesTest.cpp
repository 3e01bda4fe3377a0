#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "common/DossierEssai.h"
#include "exchange/gradebook/DossierNotes.h"

using namespace brevanor;

namespace {

// A file layer whose n-th temporary write, or n-th rename, fails.
class TDossierDefaillant : public TDossierNotes {
 public:
  TDossierDefaillant(std::string dossier, int ecritureEnEchec, int renommageEnEchec)
      : TDossierNotes(std::move(dossier)), EcritureEnEchec(ecritureEnEchec), RenommageEnEchec(renommageEnEchec) {}

 protected:
  bool EcrireTemporaire(const std::string& chemin, std::string_view contenu, int& erreur) override {
    if (++Ecritures == EcritureEnEchec) {
      erreur = ENOSPC;
      return false;
    }
    return TDossierNotes::EcrireTemporaire(chemin, contenu, erreur);
  }
  bool Renommer(const std::string& de, const std::string& vers, int& erreur) override {
    if (++Renommages == RenommageEnEchec) {
      erreur = EIO;
      return false;
    }
    return TDossierNotes::Renommer(de, vers, erreur);
  }

 private:
  int EcritureEnEchec, RenommageEnEchec, Ecritures = 0, Renommages = 0;
};

std::map<std::string, std::string> dossierContenu(const std::filesystem::path& dossier) {
  std::map<std::string, std::string> fichiers;
  for (const auto& f : std::filesystem::directory_iterator(dossier)) {
    std::ifstream lu(f.path(), std::ios::binary);
    fichiers[f.path().filename().string()] = std::string(std::istreambuf_iterator<char>(lu), {});
  }
  return fichiers;
}

const char* const dossierNoms[] = {"ZOK_A.DBF", "ZOK_B.DBF", "ZOK_C.DBF", "ZOK_D.DBF", "ZOK_E.DBF", "ZOK_F.DBF"};

// The six files written with the run's mark; the first message met.
std::string dossierEcrire(TDossierNotes& d, const std::string& marque) {
  for (const char* nom : dossierNoms)
    if (std::string m = d.Ajouter(nom, std::string(nom) + marque); !m.empty()) return m;
  return d.Valider();
}

}  // namespace

// A second run leaves each previous file as its ".BAK"; a failed write at the fifth file, or a
// failed rename, leaves the folder as it was, temporaries included.
TEST(DossierNotes, AllOrNothing) {
  test::TDossierEssai dossier;
  {
    TDossierNotes d(dossier.Texte());
    EXPECT_EQ(d.Verifier(), "");
    EXPECT_EQ(dossierEcrire(d, "1"), "");
  }
  {
    TDossierNotes d(dossier.Texte());
    EXPECT_EQ(dossierEcrire(d, "2"), "");
  }
  auto avant = dossierContenu(dossier.Chemin);
  ASSERT_EQ(avant.size(), 12u);
  EXPECT_EQ(avant["ZOK_C.DBF"], "ZOK_C.DBF2");
  EXPECT_EQ(avant["ZOK_C.BAK"], "ZOK_C.DBF1");

  for (const auto& [ecriture, renommage] : {std::pair{5, 0}, std::pair{0, 6}, std::pair{0, 1}}) {
    {
      TDossierDefaillant d(dossier.Texte(), ecriture, renommage);
      const std::string m = dossierEcrire(d, "3");
      EXPECT_NE(m, "") << ecriture << " " << renommage;
      if (ecriture == 5) EXPECT_NE(m.find("ZOK_E.DBF"), std::string::npos) << m;
    }
    EXPECT_EQ(dossierContenu(dossier.Chemin), avant) << ecriture << " " << renommage;
  }
}

// Names are plain names of the folder; the files are made no wider than the process allows.
TEST(DossierNotes, NamesAndPermissions) {
  test::TDossierEssai dossier;
  TDossierNotes d(dossier.Texte());
  for (const char* nom : {"../ZOK_A.DBF", "sous/ZOK_A.DBF", "..", ""}) EXPECT_NE(d.Ajouter(nom, "x"), "") << nom;
  const mode_t masque = ::umask(077);
  EXPECT_EQ(d.Ajouter("ZOK_A.DBF", "x"), "");
  ::umask(masque);
  EXPECT_EQ(d.Valider(), "");
  struct stat s {};
  ASSERT_EQ(::stat((dossier.Chemin / "ZOK_A.DBF").c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 077, 0u);
  EXPECT_NE(TDossierNotes((dossier.Chemin / "absent").string()).Verifier(), "");
}
