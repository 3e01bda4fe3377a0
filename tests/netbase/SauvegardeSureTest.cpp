// Saving is crash-safe: a process killed at any instant of a save leaves the base path
// naming a whole base, the former or the new one; a save that cannot be written changes
// nothing and reports why.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "netbase/OutilsBase.h"

namespace brevanor::test {

namespace {

const std::vector<std::uint32_t> contenuA{1, 2, 3};
const std::vector<std::uint32_t> contenuB{7, 8, 9, 10, 11};

void Remplir(TNetQoEssai* t, const std::vector<std::uint32_t>& valeurs) {
  TypeQo::Vider(t->Curseur());
  for (std::uint32_t v : valeurs) t->Ajouter(v);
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

}  // namespace brevanor::test
