/*
 * Reads and writes a few print options in a property bag: a table of e-mail recipients, a PDF
 * folder and a flag. Recipients read from the bag go through the same Ajouter as others, which
 * cleans the text and refuses an empty or repeated address. Reading changes only what the bag
 * contains, while writing empties the bag and rebuilds it. Recipients are stored under No0, No1
 * and so on, and reading sorts these names by number to restore the table's order.
 */
#include "print/framework/OptionsImpressionCommun.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace brevanor {

BV_DEFINIR_CLASSE(TTableEmailDestinataires, TObject)
BV_DEFINIR_CLASSE(TOptionsImpressionCommun, TObject)

namespace {

constexpr std::string_view NoeudTable = "TableDestinataires";

// The number of a child named "No" followed by decimal digits, as its digits without leading
// zeros (compared by length, then as text: no overflow); false for any other name.
bool NumeroEnfant(std::string_view nom, std::string_view& chiffres) {
  // At least three characters means at least one digit, so a bare "No" is refused.
  if (nom.size() < 3 || nom.substr(0, 2) != "No") return false;
  chiffres = nom.substr(2);
  if (!std::ranges::all_of(chiffres, [](char c) { return c >= '0' && c <= '9'; })) return false;
  const auto debut = chiffres.find_first_not_of('0');
  // "No007" gives "7"; "No0" gives an empty view, whose length of 0 sorts it ahead of the other
  // numbers.
  chiffres = debut == std::string_view::npos ? std::string_view{} : chiffres.substr(debut);
  return true;
}

}  // namespace

std::string TexteDestinataireNet(std::string_view texte) {
  const auto fin = std::ranges::find_if(texte, [](char c) {
    // Without the cast, bytes above 0x7F would be negative where char is signed, pass for control
    // characters and cut an accented UTF-8 name short.
    const auto o = static_cast<unsigned char>(c);
    return o < 0x20 || o == 0x7F;
  });
  // The text is cut at the first control character, not merely stripped of it: "Martin", a line
  // break and "x" give "Martin".
  std::string_view t = texte.substr(0, static_cast<std::size_t>(fin - texte.begin()));
  // A tab is a control character: only spaces are left at either end.
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  t = t.substr(debut);
  return std::string(t.substr(0, t.find_last_not_of(' ') + 1));
}

// ---- TTableEmailDestinataires

bool TTableEmailDestinataires::Contient(std::string_view email) const {
  return std::ranges::any_of(Entrees, [&](const TEntree& e) { return e.Email == email; });
}

// The address is cleaned before the duplicate test, so " a@b " and "a@b" count as one. The
// comparison is exact, case included, and the name given first stays.
bool TTableEmailDestinataires::Ajouter(std::string_view nom, std::string_view email) {
  std::string adresse = TexteDestinataireNet(email);
  if (adresse.empty() || Contient(adresse)) return false;
  Entrees.push_back({TexteDestinataireNet(nom), std::move(adresse)});
  return true;
}

// at() throws on a bad index; a negative one becomes a huge unsigned value and throws too.
const std::string& TTableEmailDestinataires::GetNom(std::int32_t i) const {
  return Entrees.at(static_cast<std::size_t>(i)).Nom;
}

const std::string& TTableEmailDestinataires::GetEmail(std::int32_t i) const {
  return Entrees.at(static_cast<std::size_t>(i)).Email;
}

// An unknown address and a recipient without a name both give an empty text.
std::string TTableEmailDestinataires::NomDeEmail(std::string_view email) const {
  const auto e = std::ranges::find_if(Entrees, [&](const TEntree& x) { return x.Email == email; });
  return e == Entrees.end() ? std::string{} : e->Nom;
}

// Entries are appended to those already held; the table isn't cleared first.
void TTableEmailDestinataires::LireProprietes(const TProprietes& noeud) {
  TypeValeurProp v;
  if (!noeud.Trouver(NoeudTable, v)) return;
  const TProprietes* table = v.Proprietes();
  struct TEnfant {
    std::string_view Chiffres;
    bool Numerote;
    int Position;  // in the bag's name order
    const TProprietes* Sac;
  };
  // Sized once, up front: the Chiffres views point into these strings, and a vector that grew
  // would move them and leave the views dangling.
  std::vector<std::string> noms(static_cast<std::size_t>(table->Nombre()));
  std::vector<TEnfant> enfants;
  for (int i = 0; i < table->Nombre(); ++i) {
    const TypeValeurProp e = table->LireParIndex(i, noms[static_cast<std::size_t>(i)]);
    if (e.Genre() != tvProprietes) continue;
    std::string_view chiffres;
    const bool numerote = NumeroEnfant(noms[static_cast<std::size_t>(i)], chiffres);
    enfants.push_back({chiffres, numerote, i, e.Proprietes()});
  }
  // Numbered children come first, and comparing lengths before digits puts No2 ahead of No10,
  // which plain name order would not. The sort is stable, so No1 and No01 keep their name order.
  std::ranges::stable_sort(enfants, [](const TEnfant& a, const TEnfant& b) {
    if (a.Numerote != b.Numerote) return a.Numerote;
    if (!a.Numerote) return false;  // the others keep the name order
    if (a.Chiffres.size() != b.Chiffres.size()) return a.Chiffres.size() < b.Chiffres.size();
    return a.Chiffres < b.Chiffres;
  });
  // A refused entry is skipped without stopping the read; of two with the same address, the first
  // in sorted order is kept.
  for (const TEnfant& e : enfants) (void)Ajouter(e.Sac->LireChaine("Nom", ""), e.Sac->LireChaine("Email", ""));
}

void TTableEmailDestinataires::EcrireProprietes(TProprietes& noeud) const {
  // Starting from an empty table keeps entries of a longer, earlier list from remaining after the
  // new ones.
  noeud.Modifier(NoeudTable, ValeurPropProprietes(CreerPossede<TProprietes>()));
  TProprietes* table = noeud.Lire(NoeudTable).Proprietes();
  for (std::size_t i = 0; i < Entrees.size(); ++i) {
    const std::string nom = "No" + std::to_string(i);
    table->Ajouter(nom, ValeurPropProprietes(CreerPossede<TProprietes>()));
    TProprietes* entree = table->Lire(nom).Proprietes();
    entree->Ajouter("Nom", ValeurPropChaine(Entrees[i].Nom));
    entree->Ajouter("Email", ValeurPropChaine(Entrees[i].Email));
  }
}

// ---- TOptionsImpressionCommun

namespace {
constexpr std::string_view CleDestinataires = "Email.DestinatairesAutres", CleRepertoire = "RepertoirePDF",
                           ClePublipostage = "PublipostageAvecEtiquettes";
}

// Members are initialised in declaration order, so RepertoirePDF must stay declared before
// DossierDefaut: it copies the parameter that the latter then moves from.
TOptionsImpressionCommun::TOptionsImpressionCommun(std::string dossierParDefaut)
    : DestinatairesAutres(CreerPossede<TTableEmailDestinataires>()),
      RepertoirePDF(dossierParDefaut),
      DossierDefaut(std::move(dossierParDefaut)) {}

void TOptionsImpressionCommun::LireProprietes(const TProprietes& sac) {
  TypeValeurProp v;
  if (sac.Trouver(CleDestinataires, v)) DestinatairesAutres->LireProprietes(*v.Proprietes());
  if (sac.Trouver(CleRepertoire, v)) {
    std::string dossier = v.Chaine();
    // A folder that is not absolute would follow the working folder of the moment.
    RepertoirePDF = std::filesystem::path(dossier).is_absolute() ? std::move(dossier) : DossierDefaut;
  }
  if (sac.Trouver(ClePublipostage, v)) PublipostageAvecEtiquettes = v.Booleen();
}

void TOptionsImpressionCommun::EcrireProprietes(TProprietes& sac) const {
  // Whatever the caller had in the bag is lost here, so other keys must be added after this call.
  sac.Vider();
  // Parents go in before children: "Email", then its recipients node, then the table written
  // inside that node.
  sac.Ajouter("Email", ValeurPropProprietes(CreerPossede<TProprietes>()));
  sac.Ajouter(CleDestinataires, ValeurPropProprietes(CreerPossede<TProprietes>()));
  DestinatairesAutres->EcrireProprietes(*sac.Lire(CleDestinataires).Proprietes());
  sac.Ajouter(CleRepertoire, ValeurPropChaine(RepertoirePDF));
  sac.Ajouter(ClePublipostage, ValeurPropBooleen(PublipostageAvecEtiquettes ? 1 : 0));
}

}  // namespace brevanor
