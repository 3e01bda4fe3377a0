// The merge of another base file into the open base, over the records it reads from that
// file: the other school (built through the orders, the same names as the open one and a
// course more) written once, then, for each input, its file's bytes changed from an offset
// (the input's first four bytes, little-endian, taken within the file) by the rest of the input
// (each byte added to the file's), and merged into a fresh copy of the open school with every
// option the program offers taken. The other school unchanged merges; a merge that does not
// run to its commit leaves every record of the open base as it was.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../engine/OutilsBaseProduit.h"
#include "../engine/OutilsEcoleOrdres.h"
#include "Fuzz.h"
#include "admin/bases/FusionBases.h"
#include "core/services/Qo.h"
#include "model/orders/TableGenre.h"
#include "netbase/FormatBase.h"

namespace {

using namespace brevanor;

// A product base that also reads its own files (the database format).
class TBaseFusionFuzz : public essai::TBaseProduitEssai {
 public:
  using TBaseProduitEssai::TBaseProduitEssai;
  bool AccepterFichier(std::int32_t code, TClasseFormat classe, TErreur*& erreur,
                       const TVersionLogiciel& entete) override {
    if (TBaseProduitEssai::AccepterFichier(code, classe, erreur, entete)) return true;
    return code == 1 && classe == &TNetDatabaseFormatter::ClasseStatique();
  }
};
TNetBase* CreerBaseFusionFuzz(TContexteApplication& contexte, std::int32_t numero) {
  return Creer<TBaseFusionFuzz>(&contexte, numero);
}

// Every option taken, every answer yes, no password.
class TServicesFusionFuzz : public IServicesFusion {
 public:
  void AfficherMessage(const std::string&, const std::string&) override {}
  bool DemanderMotDePasse(const std::string&, std::string&) override { return false; }
  bool EstAdministrateur() override { return true; }
  bool ChoisirOptions(TOptionsFusionZoK&, TNetBase*, TNetBase*) override { return true; }
  void AfficherRapport(const TRapportFusion&) override {}
  bool PeutEcrire() override { return true; }
};

std::string fusionLire(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Every record of every registered kind's table, with its number.
std::vector<std::uint8_t> fusionInstantane(TNetBase* base) {
  std::vector<std::uint8_t> octets;
  for (const TGenreTable* g : GenresEnregistres()) {
    TNetGenre* t = TableDuGenre(base, g->Nom);
    if (t == nullptr || t->Curseur() == nullptr) continue;
    std::vector<std::uint8_t> article(g->TailleMemoire);
    for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
      const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 0, p, article.data());
      octets.insert(octets.end(), reinterpret_cast<const std::uint8_t*>(&n), reinterpret_cast<const std::uint8_t*>(&n) + 4);
      octets.insert(octets.end(), article.begin(), article.end());
    }
  }
  return octets;
}

// The two schools' files, written once: the open one and the other one.
struct TEcolesFusion {
  std::filesystem::path Dossier;
  std::string Ouverte, Autre;
};
std::string fusionEcole(const std::filesystem::path& fichier, std::uint32_t cours) {
  TContexteApplication contexte{&CreerBaseFusionFuzz};
  TNetBaseZoK* b = essai::OuvrirBaseProduitEssai(contexte, fichier);
  essai::TEcoleConstruite e;
  if (!essai::ConstruireEcoleParOrdres(b, essai::DescriptionEcoleSimple(cours, 2, 3, 2, 3), e)) std::abort();
  if (TResultat* r = b->EcrireFichiers(nullptr)) {
    Liberer(r);
    std::abort();
  }
  return fusionLire(fichier);
}
const TEcolesFusion& fusionEcoles() {
  static const TEcolesFusion ecoles = [] {
    TEcolesFusion e;
    e.Dossier = std::filesystem::temp_directory_path() / ("brevanor-fuzz-fusion-" + std::to_string(::getpid()));
    std::filesystem::create_directories(e.Dossier);
    e.Ouverte = fusionEcole(e.Dossier / "modele.ZOK", 3);
    e.Autre = fusionEcole(e.Dossier / "autre-modele.ZOK", 4);
    return e;
  }();
  return ecoles;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  const TEcolesFusion& ecoles = fusionEcoles();
  std::string autre = ecoles.Autre;
  if (taille >= 4) {
    std::size_t position = (std::size_t(donnees[0]) | std::size_t(donnees[1]) << 8 | std::size_t(donnees[2]) << 16 |
                            std::size_t(donnees[3]) << 24) % autre.size();
    for (std::size_t i = 4; i < taille && position < autre.size(); ++i, ++position)
      autre[position] = static_cast<char>(autre[position] + donnees[i]);
  }
  const std::filesystem::path ouverte = ecoles.Dossier / "ecole.ZOK", fichier = ecoles.Dossier / "autre.ZOK";
  std::ofstream(ouverte, std::ios::binary | std::ios::trunc) << ecoles.Ouverte;
  std::ofstream(fichier, std::ios::binary | std::ios::trunc) << autre;
  {
    TContexteApplication contexte{&CreerBaseFusionFuzz};
    TNetBase* base = contexte.BaseParNumero(0);
    base->OuvrirBase(ouverte.string(), {}, nullptr);
    contexte.DefinirNumeroBaseCourante(0);
    const std::vector<std::uint8_t> avant = fusionInstantane(base);
    TServicesFusionFuzz services;
    const bool fusionnee = FusionnerAvecBase(contexte, fichier.string(), services);
    // The other school as written merges; a merge that did not commit changed nothing.
    if ((taille == 0 && !fusionnee) || (!fusionnee && fusionInstantane(base) != avant)) std::abort();
  }
  fuzz::Ramasser();
  return 0;
}
