// Saving is crash-safe: a process killed at any instant of a save leaves the base path
// naming a whole base, the former or the new one; a save that cannot be written changes
// nothing and reports why.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <random>

#include "netbase/FichierBase.h"
#include "netbase/OutilsBase.h"
#include "platform/FichiersPartages.h"

namespace brevanor::test {

namespace {

const std::vector<std::uint32_t> contenuA{1, 2, 3};
const std::vector<std::uint32_t> contenuB{7, 8, 9, 10, 11};

void Remplir(TNetQoEssai* t, const std::vector<std::uint32_t>& valeurs) {
  TypeQo::Vider(t->Curseur());
  for (std::uint32_t v : valeurs) t->Ajouter(v);
}

// The names of a folder, sorted.
std::vector<std::string> sauvegardeNoms(const std::filesystem::path& dossier) {
  std::vector<std::string> noms;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

std::vector<std::uint32_t> Valeurs(TNetQoEssai* t) {
  std::vector<std::uint32_t> r;
  TArticleEssai a;
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
    TypeQo::LireALaPosition(t->Curseur(), 0, p, &a);
    r.push_back(a.Valeur);
  }
  return r;
}

}  // namespace

using SauvegardeSure = BaseEssai;

TEST_F(SauvegardeSure, BaseKilledWhileSavingStaysWhole) {
  // In memory when the machine offers it: flushing to disk is then immediate, and a killed
  // process leaves the same file either way.
  std::filesystem::path dossier = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                            : reglages.Dossier();
  dossier /= "brevanor-sauvegarde-" + std::to_string(::getpid());
  std::filesystem::create_directories(dossier);
  const std::string chemin = (dossier / "essai.ZOK").string();
  ASSERT_TRUE(base->DefinirNomFichier(chemin, false));
  Remplir(table, contenuA);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  std::mt19937 hasard(12345);
  int vusA = 0, vusB = 0;
  for (int tue = 0; tue < 150; ++tue) {
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      ::close(tube[0]);
      for (std::uint32_t i = 0;; ++i) {
        Remplir(table, i % 2 == 0 ? contenuB : contenuA);
        if (base->Enregistrer() != nullptr) ::_exit(2);
        const char c = 'x';
        if (::write(tube[1], &c, 1) != 1) ::_exit(3);
      }
    }
    ::close(tube[1]);
    // Let it finish a random number of saves, then run on a random while before the kill.
    const int sauvegardes = static_cast<int>(hasard() % 3);
    char c = 0;
    for (int i = 0; i < sauvegardes; ++i) ASSERT_EQ(::read(tube[0], &c, 1), 1);
    volatile std::uint32_t attente = 0;
    const std::uint32_t tours = hasard() % 200000;
    while (attente < tours) attente = attente + 1;
    ::kill(enfant, SIGKILL);
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    ::close(tube[0]);
    ASSERT_TRUE(WIFSIGNALED(etat)) << "the saving process stopped by itself: " << WEXITSTATUS(etat);

    auto lue = CreerPossede<TNetBase>(&contexte, 9, chemin);
    auto* t = Creer<TNetQoEssai>(lue.get(), "ESSAI");
    TResultat* r = nullptr;
    ASSERT_NO_THROW(r = lue->Lire()) << "after kill " << tue;
    ASSERT_EQ(r, nullptr) << TexteComplet(r);
    const auto v = Valeurs(t);
    ASSERT_TRUE(v == contenuA || v == contenuB) << "after kill " << tue;
    // The read took away what the killed save left beside the base.
    for (const std::string& nom : sauvegardeNoms(dossier))
      ASSERT_TRUE(nom == "essai.ZOK" || nom == "essai.bak") << nom << " after kill " << tue;
    (v == contenuA ? vusA : vusB)++;
  }
  // Both contents were met: the kills fell at different moments of the saves.
  EXPECT_GT(vusA, 0);
  EXPECT_GT(vusB, 0);
  std::filesystem::remove_all(dossier);
}

TEST_F(SauvegardeSure, SaveThatCannotBeWrittenChangesNothing) {
  Remplir(table, contenuA);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  Remplir(table, contenuB);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  const auto fichier = LireOctets(Chemin());
  const auto sauvegarde = LireOctets(AvecExtension(Chemin(), ".bak"));
  Remplir(table, {4, 4, 4, 4, 4, 4, 4, 4});
  // The disk is full for this process beyond a few bytes.
  const auto ancien = std::signal(SIGXFSZ, SIG_IGN);
  rlimit avant{};
  ::getrlimit(RLIMIT_FSIZE, &avant);
  rlimit petite = avant;
  petite.rlim_cur = 64;
  ::setrlimit(RLIMIT_FSIZE, &petite);
  TResultat* r = base->Enregistrer();
  ::setrlimit(RLIMIT_FSIZE, &avant);
  std::signal(SIGXFSZ, ancien);
  const std::string t = TexteComplet(r);
  EXPECT_NE(t.find("Erreur écriture base"), std::string::npos) << t;
  EXPECT_NE(t.find("TNetFichier.Ecrire : Erreur sur écriture " + Chemin()), std::string::npos) << t;
  EXPECT_EQ(LireOctets(Chemin()), fichier);
  EXPECT_EQ(LireOctets(AvecExtension(Chemin(), ".bak")), sauvegarde);
  EXPECT_TRUE(base->GetModifiee());
}


// Through a symbolic link, the link stays and the file it names is replaced (its former
// content kept as its backup).
TEST_F(SauvegardeSure, SaveThroughALinkReplacesItsTarget) {
  const std::filesystem::path dossier = reglages.Dossier();
  std::filesystem::create_directories(dossier / "bases");
  const std::string cible = (dossier / "bases" / "ecole.ZOK").string();
  Remplir(table, contenuA);
  ASSERT_TRUE(base->DefinirNomFichier(cible, false));
  ASSERT_EQ(base->Enregistrer(), nullptr);
  const auto ancien = LireOctets(cible);
  std::filesystem::create_symlink("bases/ecole.ZOK", dossier / "lien.ZOK");
  const std::string lien = (dossier / "lien.ZOK").string();
  ASSERT_TRUE(base->DefinirNomFichier(lien, false));
  EXPECT_EQ(CibleDesLiens(lien), cible);
  Remplir(table, contenuB);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  EXPECT_TRUE(std::filesystem::is_symlink(lien));
  EXPECT_EQ(LireOctets(AvecExtension(cible, ".bak")), ancien);
  EXPECT_EQ(sauvegardeNoms(dossier / "bases"), (std::vector<std::string>{"ecole.ZOK", "ecole.bak"}));
  auto lue = CreerPossede<TNetBase>(&contexte, 9, lien);
  auto* t = Creer<TNetQoEssai>(lue.get(), "ESSAI");
  ASSERT_EQ(lue->Lire(), nullptr);
  EXPECT_EQ(Valeurs(t), contenuB);
}

// What a killed save left beside the base goes at the next save or read, and only that:
// never a file of another name, a link, or a save under way in another opening.
TEST_F(SauvegardeSure, StaleTemporaryFilesOfTheBaseGoAndNothingElse) {
  Remplir(table, contenuA);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  const std::filesystem::path dossier = reglages.Dossier();
  const std::vector<std::string> restent{"autre.ZOK.~enregistrement.Ab12Cd", "essai.ZOK", "essai.ZOK.Ab12Cd",
                                         "essai.ZOK.sauvegarde", "essai.ZOK.~enregistrement.Ab12C",
                                         "essai.ZOK.~enregistrement.Ab12Cd.x", "essai.ZOK.~enregistrement.Ab_2Cd",
                                         "essai.ZOK.~enregistrement.lien12", "essai.bak"};
  const auto poser = [&] {
    for (const char* nom : {"essai.ZOK.~enregistrement.Ab12Cd", "essai.ZOK.~enregistrement.zz9900"})
      EcrireOctets((dossier / nom).string(), {1, 2, 3});
    for (const std::string& nom : restent)
      if (!std::filesystem::exists(std::filesystem::symlink_status(dossier / nom)) &&
          nom != "essai.ZOK.~enregistrement.lien12")
        EcrireOctets((dossier / nom).string(), {4});
    if (!std::filesystem::is_symlink(dossier / "essai.ZOK.~enregistrement.lien12"))
      std::filesystem::create_symlink("essai.bak", dossier / "essai.ZOK.~enregistrement.lien12");
  };
  const auto noms = [&] {
    std::vector<std::string> n;
    for (const std::string& nom : sauvegardeNoms(dossier))
      if (nom.rfind("essai.", 0) == 0 || nom.rfind("autre.", 0) == 0) n.push_back(nom);
    return n;
  };
  poser();
  Remplir(table, contenuB);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  EXPECT_EQ(noms(), restent);
  poser();
  NouvelleBase();
  ASSERT_EQ(base->Lire(), nullptr);
  EXPECT_EQ(noms(), restent);
  // While another opening writes the base, its save may be under way: nothing goes.
  poser();
  {
    platform::TFluxFichierPartage ecrivain(Chemin(), platform::TAccesFichier::LectureEcriture,
                                           platform::TPartageFichier::RefusEcriture, false);
    NouvelleBase();
    ASSERT_EQ(base->Lire(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(dossier / "essai.ZOK.~enregistrement.Ab12Cd"));
  }
  ASSERT_EQ(base->Lire(), nullptr);
  EXPECT_EQ(noms(), restent);
}

}  // namespace brevanor::test
