// A process killed at any instant of a backup copy, an automatic save or an archive leaves
// each of their files absent, whole as it was, or whole as it was being written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "OutilsApplication.h"
#include "OutilsTaches.h"
#include "app/application/TachesAutomatiques.h"

namespace brevanor {
namespace {

namespace fs = std::filesystem;
using test::DateEtHeure;
using test::LireTout;
using test::TBaseTachesEssai;
using test::TDossierEssai;
using test::THorlogeEssai;

constexpr char enteteInterruption[] = "BVESSAI1";
constexpr char finInterruption[] = "FIN!";

// A base image of its own number: a header, its length, bytes that follow from the number
// and an end mark, so that a cut or mixed file is told from a whole one. From 64 KiB to
// 2 MiB.
std::string imageNumero(std::uint32_t numero) {
  const std::size_t taille = 65536 + (numero * 2654435761u) % (2u << 20);
  std::string s(enteteInterruption, 8);
  for (int k = 0; k < 8; ++k) s.push_back(static_cast<char>((taille >> (8 * k)) & 0xFF));
  for (int k = 0; k < 4; ++k) s.push_back(static_cast<char>((numero >> (8 * k)) & 0xFF));
  const std::size_t debut = s.size();
  s.resize(debut + taille);
  char* p = s.data() + debut;
  for (std::size_t k = 0; k < taille; ++k) p[k] = static_cast<char>((numero * 31 + k * 7) & 0xFF);
  s.append(finInterruption, 4);
  return s;
}

bool imageEntiere(const std::string& s) {
  if (s.size() < 24 || s.compare(0, 8, enteteInterruption) != 0) return false;
  std::uint64_t taille = 0;
  std::uint32_t numero = 0;
  for (int k = 0; k < 8; ++k) taille |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[8 + k])) << (8 * k);
  for (int k = 0; k < 4; ++k) numero |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[16 + k])) << (8 * k);
  return s.size() == 20 + taille + 4 && s == imageNumero(numero);
}

// The child's work: copies, saves and archives in turn, of images made beforehand, while a
// second thread sends one byte through the pipe after each run of a counted loop, so that
// the kill after a number of bytes falls anywhere in the writes. It runs until it is killed.
[[noreturn]] void travaillerJusquALaMort(const fs::path& dossier, int sortie, std::uint32_t pas) {
  THorlogeEssai horloge{DateEtHeure(2027, 3, 5, 8, 0)};
  TBaseTachesEssai base;
  base.Fichier = (dossier / "Lycee.ZOK").string();
  base.Archivage.Active = 1;
  base.Archivage.NombreConserve = 3;
  EcrireTexteCourt(base.Archivage.Dossier, (dossier / "archives").string());
  std::vector<std::string> images;
  const auto premier = static_cast<std::uint32_t>(::getpid()) * 16u;
  for (std::uint32_t k = 0; k < 5; ++k) images.push_back(imageNumero(premier + k));
  TTachesAutomatiquesZOK taches(&base, horloge.Environnement());
  taches.AppliquerParametres(false);
  std::thread battement([sortie, pas] {
    for (;;) {
      for (volatile std::uint32_t i = 0; i < pas; i = i + 1) {
      }
      const char octet = 'x';
      if (::write(sortie, &octet, 1) != 1) ::_exit(4);
    }
  });
  battement.detach();
  for (int tour = 0;; ++tour) {
    base.Contenu = images[static_cast<std::size_t>(tour) % images.size()];
    TErreur* erreur = nullptr;
    switch (tour % 3) {
      case 0: erreur = taches.Backup().Copier(); break;
      case 1: erreur = taches.Sauvegarde().GetAction()->Sauvegarder(); break;
      default:
        horloge.Maintenant += 1.0 / 1440;
        (void)taches.Archivage().GetAction()->Archiver(false);
    }
    if (erreur != nullptr) ::_exit(3);
  }
}

TEST(TachesInterruption, UnProcessusTueLaisseChaqueFichierAbsentOuEntier) {
  TDossierEssai dossier;
  std::mt19937 aleas(20270305u);
  int verifies = 0;
  for (int tour = 0; tour < 24; ++tour) {
    const std::uint32_t pas = 20000 + aleas() % 200000;
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      ::close(tube[0]);
      travaillerJusquALaMort(dossier.Chemin, tube[1], pas);
    }
    ::close(tube[1]);
    const int attendus = 1 + static_cast<int>(aleas() % 40);
    int lus = 0;
    char octet = 0;
    while (lus < attendus && ::read(tube[0], &octet, 1) == 1) ++lus;
    ::kill(enfant, SIGKILL);
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ::close(tube[0]);
    ASSERT_EQ(lus, attendus) << "the child stopped by itself: " << statut;
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << statut;

    std::vector<fs::path> cibles = {dossier.Chemin / "Lycee.~zok", dossier.Chemin / "Lycee.tmp"};
    if (fs::is_directory(dossier.Chemin / "archives"))
      for (const auto& e : fs::directory_iterator(dossier.Chemin / "archives"))
        if (TArchivageBase::EstArchive(e.path().string())) cibles.push_back(e.path());
    for (const fs::path& c : cibles) {
      if (!fs::exists(c)) continue;
      EXPECT_TRUE(imageEntiere(LireTout(c))) << c << " after " << attendus << " steps";
      ++verifies;
    }
  }
  EXPECT_GT(verifies, 0);

  // The next writes take away the new files and the lock that killed writes left beside
  // their targets.
  THorlogeEssai horloge{DateEtHeure(2027, 3, 5, 8, 0)};
  TBaseTachesEssai base;
  base.Fichier = (dossier.Chemin / "Lycee.ZOK").string();
  TTachesAutomatiquesZOK taches(&base, horloge.Environnement());
  taches.AppliquerParametres(false);
  EXPECT_EQ(TPossede<TErreur>(taches.Backup().Copier()), nullptr);
  EXPECT_EQ(TPossede<TErreur>(taches.Sauvegarde().GetAction()->Sauvegarder()), nullptr);
  for (const auto& e : fs::directory_iterator(dossier.Chemin)) {
    const std::string n = e.path().filename().string();
    EXPECT_TRUE(n.rfind("Lycee.~zok.", 0) != 0 && n.rfind("Lycee.tmp.", 0) != 0 && n != "Lycee_sem") << n;
  }
}

}  // namespace
}  // namespace brevanor
