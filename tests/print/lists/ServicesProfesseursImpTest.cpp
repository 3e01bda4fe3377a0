// The teacher service print: the blocks of the three modes (one page per teacher with its
// discipline repeated and no grand total, one page per discipline, everything and the grand
// total), no blank page after a block ending on a page's foot, the discipline text, the options'
// keys and defaults from the features, and the pages drawn: the overtime columns left out with
// their option off while the table still fills the width, a saved not-assured option printing
// its column without the feature.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "print/lists/OutilsListesImp.h"
#include "print/lists/ServicesProfesseursImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

TLigneServiceProfesseurImp disciplineSp(const std::string& nom) {
  TLigneServiceProfesseurImp d;
  d.NomDiscipline = nom;
  d.LibelleDiscipline = "Lettres modernes";
  d.Apport = "36h00";
  return d;
}
TLigneServiceProfesseurImp professeurSp(std::uint32_t p, const std::string& discipline) {
  TLigneServiceProfesseurImp l = disciplineSp(discipline);
  l.AvecReference = true;
  l.Reference = l.GroupeReference = p;
  l.Professeur = "PROF " + std::to_string(p);
  l.HSAPlus = "+1h00";
  l.HSAMoins = "-0h30";
  l.NonAssure = "7h15";
  return l;
}
TLigneServiceProfesseurImp coursSp(std::uint32_t p, const std::string& discipline) {
  TLigneServiceProfesseurImp l = professeurSp(p, discipline);
  l.AvecMatiere = l.AvecCours = true;
  l.Matiere = "Français";
  l.NumeroBase = 1;
  return l;
}

// Two disciplines: D1 with teachers 1 (2 courses) and 2 (1 course), D2 with teacher 3 (1 course).
std::vector<TLigneServiceProfesseurImp> ecoleSp() {
  return {disciplineSp("D1"), professeurSp(1, "D1"), coursSp(1, "D1"), coursSp(1, "D1"), professeurSp(2, "D1"),
          coursSp(2, "D1"),   disciplineSp("D2"),    professeurSp(3, "D2"), coursSp(3, "D2")};
}

std::vector<std::int32_t> sortesSp(const std::vector<TLigneListeRessource>& lignes) {
  std::vector<std::int32_t> r;
  for (const auto& l : lignes) r.push_back(l.Sorte);
  return r;
}

const TTotauxServiceProfesseur totauxSp = {"72h00", "70h00", "2h00", "72h00", "3h00", "4h00", "", "", "76h00", "80h00"};

}  // namespace

TEST(ServicesProfesseursImp, BlocksOfTheThreeModes) {
  struct TCas {
    const char* Nom;
    bool ParDiscipline, ParProfesseur;
    std::int32_t R;
    std::vector<std::int32_t> Sortes;
  };
  const TCas cas[] = {
      // Teacher 1's block (discipline, teacher, 2 courses) ends on the page's foot: no blank page.
      {"one teacher a page", false, true, 4, {1, 2, 4, 4, 1, 2, 4, 0, 1, 2, 4}},
      {"one discipline a page", true, false, 6, {1, 2, 4, 4, 2, 4, 1, 2, 4}},
      {"everything", false, false, 6, {1, 2, 4, 4, 2, 4, 1, 2, 4, 1}},
  };
  for (const TCas& k : cas) {
    TDemandeServiceProfesseur d;
    d.UnePageParDiscipline = k.ParDiscipline;
    d.UnePageParProfesseur = k.ParProfesseur;
    d.LignesParPage = k.R;
    d.BasePrincipale = 1;
    const auto lignes = LignesServiceProfesseur(ecoleSp(), totauxSp, d);
    EXPECT_EQ(sortesSp(lignes), k.Sortes) << k.Nom;
    const bool total = std::any_of(lignes.begin(), lignes.end(), [](const auto& l) { return l.Valeur == 1; });
    EXPECT_EQ(total, !k.ParDiscipline && !k.ParProfesseur) << k.Nom;
    EXPECT_TRUE(lignes.back().FinDeBloc || total) << k.Nom;
  }
  // The discipline repeated above teacher 2 is D1's, above teacher 3 D2's.
  TDemandeServiceProfesseur d;
  d.UnePageParProfesseur = true;
  d.LignesParPage = 4;
  const auto lignes = LignesServiceProfesseur(ecoleSp(), totauxSp, d);
  EXPECT_EQ(lignes[4].Textes[0], "D1 Lettres modernes");
  EXPECT_EQ(lignes[8].Textes[0], "D2 Lettres modernes");
  EXPECT_TRUE(lignes[3].FinDeBloc);
  EXPECT_TRUE(lignes[6].FinDeBloc);
}

TEST(ServicesProfesseursImp, GrandTotalInItsColumnsAndDisciplineText) {
  TDemandeServiceProfesseur d;
  d.LignesParPage = 40;
  const auto lignes = LignesServiceProfesseur(ecoleSp(), totauxSp, d);
  const auto& total = lignes.back();
  EXPECT_EQ(total.Textes[0], TraduireOuCle("FicImpServiceProfesseurTotal"));
  EXPECT_EQ(total.Textes[6], "72h00");   // service
  EXPECT_EQ(total.Textes[11], "4h00");   // overtime, no "+"
  EXPECT_EQ(total.Textes[13], "76h00");  // needs
  EXPECT_EQ(total.Textes[14], "");       // forecast needs only when the display shows them
  d.AvecBesoinsTRMD = true;
  EXPECT_EQ(LignesServiceProfesseur(ecoleSp(), totauxSp, d).back().Textes[14], "80h00");
  EXPECT_EQ(TexteDisciplineServiceProfesseur("L0202-LONG", "Lettres classiques et modernes"), "L0202-LONLettres classiq");
  EXPECT_EQ(TexteDisciplineServiceProfesseur("", "x"), TraduireOuCle("FicServiSansDiscipline"));
}

TEST(ServicesProfesseursImp, OptionsKeysAndFeatureDefaults) {
  const auto toutes = [](std::string_view) { return true; };
  EXPECT_FALSE(LireOptionsServiceProfesseur(nullptr, {}).NonAssure);
  EXPECT_FALSE(LireOptionsServiceProfesseur(nullptr, {}).Besoins);
  EXPECT_TRUE(LireOptionsServiceProfesseur(nullptr, toutes).NonAssure);
  EXPECT_TRUE(LireOptionsServiceProfesseur(nullptr, toutes).Besoins);
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  TOptionsServiceProfesseur o;
  o.UnePageParProfesseur = true;
  o.HSA = false;
  EcrireOptionsServiceProfesseur(*sac, o);
  EXPECT_TRUE(sac->LireBooleen("OnImprimeUnePageParProfesseur", false));
  EXPECT_FALSE(sac->LireBooleen("OnImprimeHSA", true));
  const auto lu = LireOptionsServiceProfesseur(sac.get(), {});
  EXPECT_TRUE(lu.UnePageParProfesseur);
  EXPECT_TRUE(lu.NonAssure);  // the saved value, whatever the feature
}

namespace {

class TServicesSp : public IServicesProfesseursImp {
 public:
  std::vector<TLigneServiceProfesseurImp> Lignes() override { return ecoleSp(); }
  std::int32_t NiveauDeploiement() override { return Niveau; }
  bool NomsPonderations() override { return false; }
  bool AvecBesoinsTRMD() override { return false; }
  TTotauxServiceProfesseur Totaux() override { return totauxSp; }
  std::int32_t Niveau = 4;
};

class ServicesProfesseursImpPages : public EssaiListeImp {
 protected:
  // The pages of a run with the options; the rightmost edge of the header cells' texts.
  std::int32_t Imprimer(TContenuServiceProfesseurImp& contenu) {
    TDemandeListeRessource demande;
    demande.Paginer = true;
    contenu.PreparerDemande(demande);
    EXPECT_TRUE(ImprimerListeRessources(*rapport, *imprimable, demande, [&] { return contenu.LignesListe(2); }));
    std::int32_t droite = 0;
    if (!Services.Pages.empty())
      for (const auto& t : Services.Pages[0].Textes) droite = std::max(droite, t.Clip.Right);
    return droite;
  }
  bool Ecrit(const std::string& t) const {
    for (const auto& p : Services.Pages)
      if (std::any_of(p.Textes.begin(), p.Textes.end(), [&](const TTexteLp& x) { return x.Chaine == t; })) return true;
    return false;
  }
};

}  // namespace

TEST_F(ServicesProfesseursImpPages, OvertimeColumnsLeftOutAndTheWidthStillFilled) {
  TSourcesClassesLp sources;
  OuvrirEcoleClasses("service-prof", essai::DescriptionEcoleSimple(2, 1, 1, 1, 1), sources);
  TServicesSp services;
  TContenuServiceProfesseurImp contenu(Base, &services, [](std::string_view c) { return c == "HSAnegatif"; }, 1);
  PreparerRapport([&](TRapport& r) -> TImprimableListeRessources& {
    return contenu.CreerImprimable(r, Organisateur, Colonnes.Catalogue(), 4);
  }, "Services");
  contenu.LireOptions(nullptr);
  const std::int32_t avec = Imprimer(contenu);
  EXPECT_TRUE(Ecrit("+1h00"));
  EXPECT_TRUE(Ecrit("-0h30"));
  // Without the feature the not-assured column's option is off by default.
  EXPECT_FALSE(Ecrit("7h15"));
  contenu.Options.HSA = false;
  contenu.Options.NonAssure = true;  // as saved: printed without the feature
  const std::int32_t sans = Imprimer(contenu);
  EXPECT_FALSE(Ecrit("+1h00"));
  EXPECT_FALSE(Ecrit("-0h30"));
  EXPECT_TRUE(Ecrit("7h15"));
  // Two columns fewer, one more: the table reaches the same edge (widths rounded down each).
  EXPECT_GT(avec, 0);
  EXPECT_NEAR(sans, avec, avec / 100);
}

TEST_F(ServicesProfesseursImpPages, DisciplinesOnlyDisplayHasNoTeacherPageAndPageOptionsExclude) {
  TSourcesClassesLp sources;
  OuvrirEcoleClasses("service-prof-niveau", essai::DescriptionEcoleSimple(2, 1, 1, 1, 1), sources);
  TServicesSp services;
  services.Niveau = 1;
  TContenuServiceProfesseurImp contenu(Base, &services, {}, 1);
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  TOptionsServiceProfesseur saved;
  saved.UnePageParProfesseur = true;
  EcrireOptionsServiceProfesseur(*sac, saved);
  contenu.LireOptions(sac.get());
  EXPECT_FALSE(contenu.Options.UnePageParProfesseur);
  const bool* permise = contenu.ValeurOption(12);
  ASSERT_NE(permise, nullptr);
  EXPECT_FALSE(*permise);
  const auto it = std::find_if(contenu.OptionsMembre().begin(), contenu.OptionsMembre().end(),
                               [](const auto& o) { return std::string_view(o.Nom) == "UnePageParProfesseur"; });
  ASSERT_NE(it, contenu.OptionsMembre().end());
  EXPECT_EQ(it->ActivePar, 12);
  // The page options exclude each other.
  TServicesSp plein;
  TContenuServiceProfesseurImp autre(Base, &plein, {}, 1);
  autre.LireOptions(nullptr);
  *autre.ValeurOption(0) = true;
  autre.OptionChangee(0);
  *autre.ValeurOption(1) = true;
  autre.OptionChangee(1);
  EXPECT_TRUE(autre.Options.UnePageParProfesseur);
  EXPECT_FALSE(autre.Options.UnePageParDiscipline);
}

}  // namespace brevanor::test
