/*
 * Keeps up to four report targets under numbers 1 to 4, and reads and writes each one's options
 * under a node picked by that number. Beside this table stand free functions for a print run: one
 * files each page under a document, one decides whether to ask before printing, two build PDF file
 * names, and one checks that a path lies inside a folder. NomDocumentPDFImp passes the resource
 * name through NomFichierPDFImp but takes the chosen name as it comes.
 */
#include "print/framework/CiblesRapport.h"

#include <filesystem>
#include <system_error>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"

namespace brevanor {

namespace {

// Entry n - 1 belongs to target n, so reordering these names would make targets read each other's
// saved options.
constexpr std::string_view ciblesNoeuds[] = {"OptionsCibleImprimante", "OptionsCibleMailImprimante", "OptionsCiblePDF",
                                             "OptionsCiblePublication"};
constexpr std::size_t ciblesLongueurMax = 255;

}  // namespace

TCibleRapport* TListeCibleRapport::GetCible(std::int32_t n) const {
  return n >= 1 && n <= NombreCibles ? cibles_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void TListeCibleRapport::SetCible(TPossede<TCibleRapport> cible, std::int32_t n) {
  if (n >= 1 && n <= NombreCibles) cibles_[static_cast<std::size_t>(n - 1)] = std::move(cible);
}

void TListeCibleRapport::Vider() {
  for (auto& c : cibles_) c.reset();
}

std::string TListeCibleRapport::GetNomOptions(std::int32_t n) {
  return n >= 1 && n <= NombreCibles ? std::string(ciblesNoeuds[n - 1]) : std::string();
}

void TListeCibleRapport::LireOptions(TProprietes& sac) {
  for (std::int32_t n = 1; n <= NombreCibles; ++n) {
    TCibleRapport* c = GetCible(n);
    const std::string noeud = GetNomOptions(n);
    // An absent node leaves the target's present options untouched.
    if (c != nullptr && sac.Existe(noeud)) c->LireOptions(*sac.Lire(noeud).Proprietes());
  }
}

void TListeCibleRapport::EcrireOptions(TProprietes& sac) {
  for (std::int32_t n = 1; n <= NombreCibles; ++n) {
    TCibleRapport* c = GetCible(n);
    if (c == nullptr) continue;
    const std::string noeud = GetNomOptions(n);
    // The empty node goes into the bag first, then is fetched back so that the target fills the
    // bag's own node.
    sac.Modifier(noeud, ValeurPropProprietes(CreerPossede<TProprietes>()));
    c->EcrireOptions(*sac.Lire(noeud).Proprietes());
  }
}

void AjouterPageParRessource(TCibleRapport& cible, std::int32_t page) {
  bool nouveau = false;
  std::string nom;
  // With no current printable the name stays empty and nothing asks for a new document, yet the
  // page is still added.
  if (TImprimable* i = cible.Rapport->ImprimableCourant()) nom = i->GetNomDocument(page, nouveau);
  if (nouveau || cible.Documents.NombreDocuments() == 0) cible.Documents.AjouterDocument(nom);
  cible.Documents.AjouterPage(page);
}

bool ConfirmationDemandee(const TOptionsCible& options, std::int32_t pages) {
  // The threshold itself does not ask: with 10, a run of 10 pages prints at once and one of 11
  // asks.
  return options.DemanderConfirmation && options.SeuilConfirmation > 0 && pages > options.SeuilConfirmation;
}

std::string NomFichierPDFImp(std::string_view nom) {
  std::string t = NomDocumentImp(nom);
  // Without the unsigned cast, bytes from 0x80 up could be negative where char is signed, and
  // would be erased as control characters.
  std::erase_if(t, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
  if (t.empty() || t == "." || t == "..") {
    // The translated text is a name like another, so it passes through NomDocumentImp too.
    TraduireCle("ImpressionMecanismeDocumentSansNom", t);
    t = NomDocumentImp(t);
  }
  return t;
}

std::string NomDocumentPDFImp(std::string_view nom, std::string_view ressource, bool parRessource) {
  std::string suite = parRessource ? " " + NomFichierPDFImp(ressource) : std::string();
  suite += ".pdf";
  // The tail is kept, so ".pdf" survives a long resource name, and 254 bytes at most leave room
  // for one byte of the chosen name.
  if (suite.size() >= ciblesLongueurMax) suite = suite.substr(suite.size() - (ciblesLongueurMax - 1));
  std::string debut(nom);
  if (debut.size() + suite.size() > ciblesLongueurMax) {
    debut.resize(ciblesLongueurMax - suite.size());
    // No character cut in two: the bytes of a last one not whole go.
    while (!debut.empty() && (static_cast<unsigned char>(debut.back()) & 0x80) != 0) {
      // Continuation bytes (10xxxxxx) are dropped one by one until the lead byte (11xxxxxx) has
      // gone as well.
      const bool tete = (static_cast<unsigned char>(debut.back()) & 0xC0) == 0xC0;
      debut.pop_back();
      if (tete) break;
    }
  }
  return debut + suite;
}

bool CheminDansDossierImp(const std::string& dossier, const std::string& chemin) {
  std::error_code e1, e2;
  std::filesystem::path d = std::filesystem::weakly_canonical(dossier, e1);
  const std::filesystem::path f = std::filesystem::weakly_canonical(chemin, e2);
  if (e1 || e2 || d.empty()) return false;
  // A folder written with a final separator ends in an empty component, which no file path would
  // match at that place.
  if (!d.has_filename()) d = d.parent_path();
  // Comparing whole components, not characters, keeps "/a/bc" from passing as inside "/a/b".
  const auto [fin, _] = std::mismatch(d.begin(), d.end(), f.begin(), f.end());
  // The folder itself is refused: the path must have at least one component more.
  return fin == d.end() && f.parent_path() != f && std::distance(d.begin(), d.end()) < std::distance(f.begin(), f.end());
}

}  // namespace brevanor
