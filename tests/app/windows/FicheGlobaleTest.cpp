// The data module: its languages by program language, the spell checker on the installed
// dictionary, the archive folders kept in the session values, the base-file dialog preset on
// the last base, the data menu's skin colours and the signal of a change.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/application/BaseApplication.h"
#include "app/windows/FicheGlobale.h"
#include "common/ReglagesTemporaires.h"
#include "core/objects/Version.h"
#include "netbase/ContexteApplication.h"
#include "netbase/ControleBase.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor::test {
namespace {

class FicheGlobale : public ::testing::Test {
 protected:
  void SetUp() override {
    (void)QFontMetrics(QFont("Liberation Sans")).horizontalAdvance("x");  // fontconfig reads its folder once
    Reglages = std::make_unique<TReglagesTemporaires>();
    InitialiserRegistre(TVersionLogiciel::Nouvelle("ZOK", 14, 0, 3, 1), 10);
  }
  void TearDown() override {
    CrochetDialogueFichier = nullptr;
    LibererRegistre();
  }
  const std::filesystem::path& Dossier() const { return Reglages->Dossier(); }
  std::unique_ptr<TReglagesTemporaires> Reglages;
};

TEST(FicheGlobaleLangues, ChaqueCodeChoisitSesLangues) {
  struct Cas {
    const char* code;
    TChoixLangues attendu;
  };
  const Cas cas[] = {
      {"it", {"IT", "SpellIt.cfg", 13}}, {"nl", {"NL", "Spell.cfg", 8}}, {"de", {"FR", std::nullopt, 4}},
      {"fr", {"FR", "Spell.cfg", 12}},   {"be", {"FR", "Spell.cfg", 12}}, {"", {"FR", "Spell.cfg", 12}},
  };
  for (const Cas& c : cas) EXPECT_EQ(ChoixLangues(c.code), c.attendu) << c.code;
}

TEST_F(FicheGlobale, LeCorrecteurVerifieSurLeDictionnaireFrancaisEtSeTaitSansLui) {
  TFicheGlobale fiche(nullptr);
  fiche.AppliquerLangueDeCode("fr");
  TCorrecteurOrthographe& c = fiche.AddictSpell31();
  EXPECT_EQ(c.LangueInterface, 12);
  ASSERT_TRUE(c.Disponible()) << "dictionnaire fr_FR de hunspell-fr";
  EXPECT_TRUE(c.Verifier("bonjour"));
  EXPECT_TRUE(c.Verifier("élève"));
  EXPECT_FALSE(c.Verifier("bonjuor"));
  const std::vector<std::string> s = c.Suggestions("bonjuor");
  EXPECT_NE(std::find(s.begin(), s.end(), "bonjour"), s.end());

  // German keeps the configuration in place, with its own interface language.
  fiche.AppliquerLangueDeCode("de");
  EXPECT_EQ(c.LangueInterface, 4);
  EXPECT_TRUE(c.Disponible());
  EXPECT_EQ(fiche.LangueEditeur(), "FR");

  // A dictionary that is not installed: the checker is unavailable and refuses no word.
  const std::string dossier = TCorrecteurOrthographe::DossierDictionnaires;
  TCorrecteurOrthographe::DossierDictionnaires = Dossier().string();
  fiche.AppliquerLangueDeCode("it");
  TCorrecteurOrthographe::DossierDictionnaires = dossier;
  EXPECT_EQ(fiche.LangueEditeur(), "IT");
  EXPECT_FALSE(c.Disponible());
  EXPECT_TRUE(c.Verifier("bonjuor"));
}

// A dictionary read once stays loaded for the process: the next checker of the same files
// takes it again without reading them, unless their time or size changed since.
TEST_F(FicheGlobale, LeDictionnaireLuSertAuxCorrecteursSuivantsTantQueSesFichiersNeChangentPas) {
  struct TRetablir {
    std::string Dossier = TCorrecteurOrthographe::DossierDictionnaires;
    ~TRetablir() { TCorrecteurOrthographe::DossierDictionnaires = Dossier; }
  } retablir;
  TCorrecteurOrthographe::DossierDictionnaires = Dossier().string();
  const std::filesystem::path dic = Dossier() / "fr_FR.dic";
  std::ofstream(Dossier() / "fr_FR.aff") << "SET UTF-8\n";
  const auto ecrire = [&](const char* texte, std::filesystem::file_time_type date) {
    std::ofstream(dic, std::ios::trunc) << texte;
    std::filesystem::last_write_time(dic, date);
  };
  const std::filesystem::file_time_type date = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
  ecrire("1\nbonjour\n", date);
  const auto connus = [](const std::vector<std::string>& mots) {
    TCorrecteurOrthographe c;
    EXPECT_TRUE(c.Configurer("Spell.cfg"));
    std::vector<std::string> vus;
    for (const std::string& m : mots)
      if (c.Verifier(m)) vus.push_back(m);
    return vus;
  };
  const std::vector<std::string> mots{"bonjour", "bonsoir", "salut", "salue"};
  EXPECT_EQ(connus(mots), (std::vector<std::string>{"bonjour"}));

  struct Cas {
    const char* texte;
    std::filesystem::file_time_type date;
    std::vector<std::string> attendus;
  };
  const Cas cas[] = {
      // Same size, same time: the dictionary read before is used, the files are not read.
      {"1\nbonsoir\n", date, {"bonjour"}},
      // Only the size changed: read again.
      {"2\nbonsoir\nsalut\n", date, {"bonsoir", "salut"}},
      // Only the time changed: read again.
      {"2\nbonsoir\nsalue\n", date + std::chrono::hours(1), {"bonsoir", "salue"}},
  };
  for (const Cas& c : cas) {
    ecrire(c.texte, c.date);
    EXPECT_EQ(connus(mots), c.attendus) << c.texte;
  }

  // Two checkers at the same time each hold a dictionary; one changing its configuration
  // hands its own back without taking the other's.
  TCorrecteurOrthographe a, b;
  ASSERT_TRUE(a.Configurer("Spell.cfg"));
  ASSERT_TRUE(b.Configurer("Spell.cfg"));
  EXPECT_FALSE(a.Configurer("SpellIt.cfg"));
  EXPECT_TRUE(b.Verifier("salue"));
  EXPECT_FALSE(b.Verifier("bonjour"));
  EXPECT_TRUE(a.Configurer("Spell.cfg"));
  EXPECT_TRUE(a.Verifier("salue"));
}

TEST_F(FicheGlobale, LesDossiersDArchivageSontTriesSansDoublonEtCinquanteAuPlus) {
  EcrireValeurSession("NombreRepertoiresArchives", "4");
  EcrireValeurSession("RepArch1", "/sauvegardes/b");
  EcrireValeurSession("RepArch2", "/sauvegardes/a");
  EcrireValeurSession("RepArch3", "");
  EcrireValeurSession("RepArch4", "/sauvegardes/a");
  {
    TFicheGlobale fiche(nullptr);
    EXPECT_EQ(fiche.DossiersArchivage(), (std::vector<std::string>{"/sauvegardes/a", "/sauvegardes/b"}));
    fiche.AjouterUnDossierDArchivage("/sauvegardes/0");
    fiche.AjouterUnDossierDArchivage("/sauvegardes/a");
    EXPECT_EQ(LireValeurSession("NombreRepertoiresArchives"), "3");
    EXPECT_EQ(LireValeurSession("RepArch1"), "/sauvegardes/0");
    EXPECT_EQ(LireValeurSession("RepArch3"), "/sauvegardes/b");
    for (int i = 0; fiche.DossiersArchivage().size() < 50; ++i) fiche.AjouterUnDossierDArchivage("/d" + std::to_string(100 + i));
    fiche.AjouterUnDossierDArchivage("/zz");
    EXPECT_EQ(fiche.DossiersArchivage().size(), 50u);
    EXPECT_EQ(LireValeurSession("NombreRepertoiresArchives"), "50");
    EXPECT_EQ(std::find(fiche.DossiersArchivage().begin(), fiche.DossiersArchivage().end(), "/zz"),
              fiche.DossiersArchivage().end());
  }
  // Read back by the next module; a count that is no number names no folder.
  EXPECT_EQ(TFicheGlobale(nullptr).DossiersArchivage().size(), 50u);
  EcrireValeurSession("NombreRepertoiresArchives", "3x");
  EXPECT_TRUE(TFicheGlobale(nullptr).DossiersArchivage().empty());
}

TEST_F(FicheGlobale, LeDialogueDesBasesPartDeLaDerniereBaseQuandElleExiste) {
  TFicheGlobale fiche(nullptr);
  QFileDialog& d = fiche.OpenDialogZoK();
  ASSERT_EQ(d.nameFilters().size(), 4);
  EXPECT_EQ(d.nameFilters()[0], "Bases ZOK (*.ZoK)");
  EXPECT_EQ(d.nameFilters()[3], "Bases ZOK (*.Arch)");
  EXPECT_EQ(d.defaultSuffix(), "ZoK");
  EXPECT_EQ(fiche.OpenDialogCFG().nameFilters(), QStringList{"Préférences d'affichage (*.CFG)"});

  const std::string derniere = (Dossier() / "Lycee.ZOK").string();
  std::ofstream(derniere) << "x";
  MemoriserBase(derniere);
  QStringList vus;
  CrochetDialogueFichier = [&](QFileDialog& dialogue) -> std::optional<QString> {
    vus = dialogue.selectedFiles();
    EXPECT_EQ(dialogue.selectedNameFilter(), dialogue.nameFilters().first());
    return QStringLiteral("/bases/Autre.ZOK");
  };
  std::string nom;
  ASSERT_TRUE(fiche.ChoisirFichierBase(nom));
  EXPECT_EQ(nom, "/bases/Autre.ZOK");
  ASSERT_EQ(vus.size(), 1);
  EXPECT_EQ(vus[0].toStdString(), derniere);

  // Gone: no preset; cancelled: false and the name unchanged.
  std::filesystem::remove(derniere);
  CrochetDialogueFichier = [&](QFileDialog& dialogue) -> std::optional<QString> {
    for (const QString& f : dialogue.selectedFiles()) EXPECT_NE(f.toStdString(), derniere);
    return std::nullopt;
  };
  EXPECT_FALSE(fiche.ChoisirFichierBase(nom));
  EXPECT_EQ(nom, "/bases/Autre.ZOK");
}

TEST_F(FicheGlobale, LeMenuDesDonneesPrendLesCouleursDuSkinQuandIlExiste) {
  TFicheGlobale fiche(nullptr);
  fiche.JeuxCouleursSkin = [](int indice, TJeuxCouleurs& jeu) {
    if (indice != 1) return false;
    jeu.Moyen1 = 0x112233;
    jeu.Foncee = 0x445566;
    return true;
  };
  TBVSkinPopupMenu& m = fiche.PopUpDonnees();
  const TColor avant = m.Color;
  fiche.AppliquerCouleursMenuDonnees(5);
  EXPECT_EQ(m.Color, avant);
  EXPECT_TRUE(m.Degrade);
  fiche.AppliquerCouleursMenuDonnees(1);
  EXPECT_FALSE(m.Degrade);
  EXPECT_EQ(m.Color, 0x112233);
  EXPECT_EQ(m.BarColor, 0x112233);
  EXPECT_EQ(m.SelectedBorderColor, 0x112233);
  EXPECT_EQ(m.SelectedColor, 0x445566);
  EXPECT_EQ(m.SeparatorColor, 0x445566);
}

TEST_F(FicheGlobale, SignalerUneModificationLaisseLaBaseCouranteModifiee) {
  TContexteApplication contexte{&CreerBaseApplication};
  auto* base = static_cast<TNetBaseZoK*>(contexte.BaseParNumero(0));
  base->CreerBase((Dossier() / "signal.ZOK").string(), {}, nullptr);
  contexte.DefinirNumeroBaseCourante(0);
  TResultat* r = base->Enregistrer();
  ASSERT_TRUE(r == nullptr || !r->EstErreur());
  ASSERT_FALSE(base->GetModifiee());
  TFicheGlobale fiche(&contexte);
  fiche.SignalerModification();
  EXPECT_TRUE(base->GetModifiee());
  TFicheGlobale(nullptr).SignalerModification();  // no context: nothing to signal
}

}  // namespace
}  // namespace brevanor::test
