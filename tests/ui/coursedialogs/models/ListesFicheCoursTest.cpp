// The course sheet's lists without their window: row texts (subject codes and modalities,
// rooms with their room group, classes and parts with the groups that cover them).
#include <gtest/gtest.h>

#include <map>

#include "kernel/Traduire.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/coursedialogs/models/ListesFicheCours.h"

using namespace brevanor;

namespace {

// A base of names: subject n is "Mat<n>" with code "M<n>", resource n of genre g is
// "<g>:<n>", room 40 is in the room group "Bloc"; subject 1 is the not-yet-designated one.
class TSourceEssai : public ISourceListesFicheCours {
 public:
  bool MatiereNonDesignee(std::uint32_t m) override { return m == 1; }
  std::string LibelleMatiere(std::uint32_t m) override { return "Mat" + std::to_string(m); }
  std::string CodeMatiere(std::uint32_t m) override { return "M" + std::to_string(m); }
  std::uint32_t CouleurMatiere(std::uint32_t m) override { return m * 0x10u; }
  std::string LibelleRessource(std::uint8_t g, std::uint32_t n, ICanevasTexte*, std::int32_t, bool prenom) override {
    if (n == 99) return {};
    return std::to_string(g) + ":" + std::to_string(n) + (prenom && g == 0 ? " Jean" : "");
  }
  std::string NomGroupeDeSalles(std::uint32_t s) override { return s == 40 ? "Bloc" : ""; }
  std::map<std::pair<int, std::uint32_t>, std::uint32_t> Simultanes;
  std::uint32_t Simultane(std::uint8_t g, std::uint32_t n) override {
    const auto i = Simultanes.find({g, n});
    return i == Simultanes.end() ? 1 : i->second;
  }
};

class ListesFicheCoursModele : public ::testing::Test {
 protected:
  TSourceEssai Source;
  TypeFicheCours Fiche;
  TConfigFicheCours Config;
  TEtatListesFicheCours Etat;
  std::string Texte(int liste, std::uint32_t ligne) {
    return TexteLigneFicheCours(Source, Fiche, Config, Etat, liste, ligne);
  }
  void Lier(std::uint8_t liste, std::uint32_t numero, std::initializer_list<std::uint32_t> groupes) {
    for (TypeElementFicheCours& e : Fiche.Elements)
      if (e.Liste == liste && e.Numero == numero)
        for (std::uint32_t g : groupes) e.Liens.push_back(CleLienFicheCours(1, g));
  }
};

TEST_F(ListesFicheCoursModele, TexteDesMatieres) {
  CreerElementFicheCours(1, 0, 1, Fiche, ListeFicheMatieres);
  for (std::uint32_t modalite = 0; modalite <= 5; ++modalite)
    CreerElementFicheCours(7, modalite, 1, Fiche, ListeFicheMatieres);
  EXPECT_EQ(Texte(1, 1), "");
  EXPECT_EQ(Texte(1, 2), TraduireOuCle("WinConstMatiereNonEncoreDesignee"));
  const char* attendus[] = {"Mat7", "Mat7 (S)", "Mat7 (O)", "Mat7 (F)", "Mat7 (N)", "Mat7 (X)"};
  for (std::uint32_t m = 0; m <= 5; ++m) EXPECT_EQ(Texte(1, 3 + m), attendus[m]) << m;
  // The code shows only when the base shows codes and the option is on.
  Config.AfficherCodeMatiere = 1;
  EXPECT_EQ(Texte(1, 3), "Mat7");
  Etat.CodesMatieres = true;
  EXPECT_EQ(Texte(1, 4), "M7 - Mat7 (S)");
  Config.AfficherModaliteMatiere = 0;
  Config.AfficherCodeMatiere = 0;
  EXPECT_EQ(Texte(1, 4), "Mat7");
  // Past the list: nothing.
  EXPECT_EQ(Texte(1, 9), "");
}

TEST_F(ListesFicheCoursModele, TexteDesRessources) {
  CreerElementFicheCours(5, 0, 1, Fiche, ListeFicheProfesseurs);
  CreerElementFicheCours(99, 0, 1, Fiche, ListeFicheProfesseurs);
  CreerElementFicheCours(40, 0, 1, Fiche, ListeFicheSalles);
  CreerElementFicheCours(41, 0, 1, Fiche, ListeFicheSalles);
  EXPECT_EQ(Texte(2, 2), "0:5 Jean");
  Config.AfficherPrenomProfesseur = 0;
  EXPECT_EQ(Texte(2, 2), "0:5");
  EXPECT_EQ(Texte(2, 3), TraduireOuCle("FicRubriAucun"));
  EXPECT_EQ(Texte(6, 2), "4:40 (Bloc)");
  EXPECT_EQ(Texte(6, 3), "4:41");
  EXPECT_EQ(Texte(0, 2), "");
  EXPECT_EQ(Texte(7, 2), "");
}

// With two groups on the sheet a class covered by two reads " [xxx]", by one " [its
// name]"; with one group on the sheet there is no suffix.
TEST_F(ListesFicheCoursModele, SuffixeDesGroupes) {
  CreerElementFicheCours(10, 0, 1, Fiche, ListeFicheGroupes);
  CreerElementFicheCours(20, 0, 1, Fiche, ListeFicheClasses);
  CreerElementFicheCours(21, 0, 1, Fiche, ListeFicheClasses);
  CreerElementFicheCours(30, 0, 1, Fiche, ListeFichePartiesDeClasse);
  Lier(ListeFicheClasses, 20, {10});
  EXPECT_EQ(Texte(4, 2), "2:20");
  CreerElementFicheCours(11, 0, 1, Fiche, ListeFicheGroupes);
  Lier(ListeFicheClasses, 20, {11});
  Lier(ListeFicheClasses, 21, {11});
  Lier(ListeFichePartiesDeClasse, 30, {10});
  EXPECT_EQ(Texte(4, 2), "2:20 [xxx]");
  EXPECT_EQ(Texte(4, 3), "2:21 [1:11]");
  EXPECT_EQ(Texte(5, 2), "3:30 [1:10]");
  EXPECT_EQ(Texte(3, 2), "1:10");
}

}  // namespace
