// What a kind's table does from the rows of its declaration about the records that name its
// own: the empty article and the protected records, the records of another kind naming one,
// the steps of a deletion (the deleted kind's cascade rows and the referring kinds' cascading
// references, both run through one execution), the usage bits, the list of a window's choice
// and the merge of a record by its key.
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/objects/Parametre.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

// Copying through memcpy keeps the read valid when the offset is not a multiple of four. The bytes
// are taken in the machine's own order.
std::uint32_t cascLire32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  std::memcpy(&v, p, 4);
  return v;
}

// A text is empty when its first byte is zero, so nothing is decoded. The caller must pass a text
// field, since the form is not checked here.
bool cascTexteVide(const TChampGenre& c, const std::uint8_t* article) { return article[c.Memoire] == 0; }

// The first unique index of one column on that field; 0 when none.
std::int32_t cascIndexUniqueDe(const TGenreTable& g, std::int32_t champ) {
  // An index of several columns is passed over even if unique: the callers fill one field of the
  // key, which would leave its other columns undecided.
  for (const TIndexGenre& i : g.Index)
    if (i.Unique && i.Champs.size() == 1 && i.Champs[0] == champ) return i.Numero;
  return 0;
}

// The last usage state of each kind, per base.
using TEtatUtilisations = TEtatsParBase<std::map<std::string, std::uint32_t, std::less<>>>;
// The address of this constant identifies the state in the application context, not its value. The
// read and the write below must therefore use the same object.
const char cascCleUtilisations = 0;

// Finds the slot holding a kind's last usage state for the table's base. With creer false an
// absent state stays absent and null comes back; with creer true the slot is made, starting at 0.
// Null also comes back when there is no table, base or context, so both callers test the pointer.
std::uint32_t* cascDerniere(TNetGenre* table, bool creer) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  TContexteApplication& contexte = *base->Contexte();
  const std::string_view nom = table->Genre().Nom;
  if (!creer) {
    auto* derniers = TEtatUtilisations::Trouver(contexte, &cascCleUtilisations, base->GetNumero());
    if (derniers == nullptr) return nullptr;
    // The transparent comparison of the map lets the name be searched as a view, without building
    // a string.
    const auto it = derniers->find(nom);
    return it != derniers->end() ? &it->second : nullptr;
  }
  return &TEtatUtilisations::Obtenir(contexte, &cascCleUtilisations, base->GetNumero())[std::string(nom)];
}

// The value a field of a referring kind holds (a reference or an integer of 4 bytes).
bool cascChampNombre(const TGenreTable& g, std::string_view champ, std::uint32_t& decalage) {
  const std::int32_t i = g.Champ(champ);
  if (i < 0) return false;
  const TChampGenre& c = g.Champs[static_cast<std::size_t>(i)];
  // Callers read four bytes at the offset returned. A shorter integer is refused because the read
  // would run into the bytes after it. On refusal decalage is left as it was.
  if (c.Forme != FormeChamp::Reference && !(c.Forme == FormeChamp::Entier && c.Taille == 4)) return false;
  decalage = c.Memoire;
  return true;
}

}  // namespace

// Returns the number of the record whose ChampVide text is empty, or 0 when the kind declares no
// such field or holds no such record. A unique index on that field answers with one key search;
// otherwise the records are read one after another.
std::uint32_t NumeroVideGenre(TNetGenre* table) {
  if (table == nullptr || table->Curseur() == nullptr) return 0;
  const TGenreTable& g = table->Genre();
  if (g.ChampVide < 0) return 0;
  const TChampGenre& c = g.Champs[static_cast<std::size_t>(g.ChampVide)];
  if (const std::int32_t index = cascIndexUniqueDe(g, g.ChampVide); index != 0) {
    // A zero-filled record is already a key with an empty text, so nothing has to be written into
    // it before the search.
    std::vector<std::uint8_t> cle(g.TailleMemoire, 0);
    return table->ChercherCle(index, cle.data());
  }
  std::vector<std::uint8_t> article(g.TailleMemoire);
  // Positions start at 1. The first record with an empty text wins if there are several.
  for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(table->Curseur()); ++p) {
    const std::uint32_t n = TypeQo::LireALaPosition(table->Curseur(), 0, p, article.data());
    if (n != 0 && cascTexteVide(c, article.data())) return n;
  }
  return 0;
}

std::vector<std::string> LibellesParDefautGenre(const TGenreTable& g) {
  std::vector<std::string> libelles;
  if (g.ChampLibelle < 0) return libelles;
  const TChampGenre& c = g.Champs[static_cast<std::size_t>(g.ChampLibelle)];
  // One byte more than the field's size, because the stored form of a short text takes Taille + 1
  // bytes.
  std::vector<std::uint8_t> tampon(c.Taille + 1u, 0);
  for (const char* cle : g.ParDefaut) {
    std::string texte = cle != nullptr ? cle : "";
    // A literal default is used as it stands; otherwise the entry is a translation key, so the
    // labels depend on the current language.
    if (!g.ParDefautLitteral) {
      texte.clear();
      TraduireCle(cle, texte);
    }
    // Each text is written in the stored form and read back, so that it equals what a record's
    // field would hold. EstArticleProtege compares it with a stored label, and a text altered by
    // the field's size would otherwise never match.
    EcrireTexteCourt(tampon.data(), c.Taille, texte);
    libelles.push_back(LireTexteCourt(tampon.data()));
  }
  return libelles;
}

// A record is protected if its ChampVide text is empty or if its label equals one of the kind's
// default labels. The comparison is exact, so a default record that has been renamed no longer
// counts as protected by its label.
bool EstArticleProtege(TNetGenre* table, const void* article) {
  if (table == nullptr || article == nullptr) return false;
  const TGenreTable& g = table->Genre();
  const auto* a = static_cast<const std::uint8_t*>(article);
  if (g.ChampVide >= 0 && cascTexteVide(g.Champs[static_cast<std::size_t>(g.ChampVide)], a)) return true;
  if (g.ChampLibelle < 0 || g.ParDefaut.empty()) return false;
  const std::string libelle = LireTexteCourt(a + g.Champs[static_cast<std::size_t>(g.ChampLibelle)].Memoire);
  const std::vector<std::string> defauts = LibellesParDefautGenre(g);
  return std::find(defauts.begin(), defauts.end(), libelle) != defauts.end();
}

// The numbers come in the order of the given index, unlike those of ArticlesReferencant, which are
// sorted by number. A position that yields 0 is left out.
std::vector<std::uint32_t> NumerosSelonIndex(TNetGenre* table, std::int32_t index) {
  std::vector<std::uint32_t> numeros;
  if (table == nullptr || table->Curseur() == nullptr) return numeros;
  const std::uint32_t nombre = table->NombreArticles();
  for (std::uint32_t p = 1; p <= nombre; ++p)
    if (const std::uint32_t n = TypeQo::ArticleALaPosition(table->Curseur(), p, index)) numeros.push_back(n);
  return numeros;
}

std::vector<std::uint32_t> ArticlesReferencant(TNetGenre* table, std::string_view champ, std::uint32_t numero) {
  std::vector<std::uint32_t> numeros;
  std::uint32_t decalage = 0;
  // Number 0 is refused here, since it would match the records whose field simply holds zero. An
  // unknown field, or one not held on four bytes, gives an empty list and not an error.
  if (table == nullptr || table->Curseur() == nullptr || numero == 0 || !cascChampNombre(table->Genre(), champ, decalage))
    return numeros;
  std::vector<std::uint8_t> article(table->Genre().TailleMemoire);
  const std::uint32_t nombre = TypeQo::NombreArticles(table->Curseur());
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    const std::uint32_t n = TypeQo::LireALaPosition(table->Curseur(), 0, p, article.data());
    if (n != 0 && cascLire32(article.data() + decalage) == numero) numeros.push_back(n);
  }
  // The scan follows positions; sorting makes the result depend on the record numbers alone.
  std::sort(numeros.begin(), numeros.end());
  return numeros;
}

bool LireTexteChampGenre(TNetGenre* table, std::uint32_t numero, std::string_view champ, std::string& texte) {
  // Cleared before any test, so a false return leaves an empty text and not the caller's previous
  // one.
  texte.clear();
  if (table == nullptr || table->Curseur() == nullptr) return false;
  const TGenreTable& g = table->Genre();
  const std::int32_t i = g.Champ(champ);
  if (i < 0 || g.Champs[static_cast<std::size_t>(i)].Forme != FormeChamp::Texte) return false;
  std::vector<std::uint8_t> article(g.TailleMemoire);
  if (numero == 0 || !TypeQo::LireArticle(table->Curseur(), numero, article.data())) return false;
  texte = LireTexteCourt(article.data() + g.Champs[static_cast<std::size_t>(i)].Memoire);
  return true;
}

bool LireNombreChampGenre(TNetGenre* table, std::uint32_t numero, std::string_view champ, std::uint32_t& nombre) {
  nombre = 0;
  if (table == nullptr || table->Curseur() == nullptr) return false;
  const TGenreTable& g = table->Genre();
  const std::int32_t i = g.Champ(champ);
  if (i < 0) return false;
  const TChampGenre& c = g.Champs[static_cast<std::size_t>(i)];
  if (c.Forme != FormeChamp::Entier && c.Forme != FormeChamp::Reference) return false;
  // The record is read where it lies, without a copy, so the pointer serves for the loop below and
  // is not kept.
  const auto* article = numero != 0 ? static_cast<const std::uint8_t*>(TypeQo::ArticleEnPlace(table->Curseur(), numero))
                                    : nullptr;
  if (article == nullptr) return false;
  // Builds the value from the lowest byte up, so integers shorter than four bytes work too: the
  // two bytes 0x34, 0x12 give 0x1234. There is no sign extension, and a single 0xFF gives 255.
  // Bytes past the fourth are ignored.
  for (std::uint32_t k = 0; k < c.Octets() && k < 4; ++k)
    nombre |= static_cast<std::uint32_t>(article[c.Memoire + k]) << (8 * k);
  return true;
}

// Unlike ArticlesReferencant, which looks at one named field, this tries the reference fields of
// the kind. A record is listed once even if several of its fields name the target, and the result
// stays in position order.
std::vector<std::uint32_t> ArticlesNommant(TNetGenre* table, std::string_view genre, std::uint32_t numero) {
  std::vector<std::uint32_t> numeros;
  if (table == nullptr || table->Curseur() == nullptr || numero == 0) return numeros;
  const TGenreTable& g = table->Genre();
  std::vector<std::uint8_t> article(g.TailleMemoire);
  const std::uint32_t nombre = TypeQo::NombreArticles(table->Curseur());
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    if (TypeQo::LireALaPosition(table->Curseur(), 0, p, article.data()) == 0) continue;
    const bool nomme = std::any_of(g.Champs.begin(), g.Champs.end(), [&](const TChampGenre& c) {
      if (c.Forme != FormeChamp::Reference) return false;
      // The kind a reference points to is worked out from the record itself, because the same
      // number may belong to another kind. Both the kind and the number must agree.
      const char* cible = GenreDeReferenceDans(g, table->GetBase(), c, article.data(), true);
      return cible != nullptr && std::string_view(cible) == genre && cascLire32(article.data() + c.Memoire) == numero;
    });
    if (nomme) numeros.push_back(TypeQo::ArticleALaPosition(table->Curseur(), p, 0));
  }
  return numeros;
}

bool ArticleReferencant(TNetGenre* table, std::span<const char* const> champs, std::uint32_t numero) {
  if (table == nullptr || table->Curseur() == nullptr || numero == 0) return false;
  std::vector<std::uint32_t> decalages;
  for (const char* champ : champs) {
    std::uint32_t d = 0;
    // Names that the kind lacks, or whose field is not a four-byte number, are dropped. If none
    // remains the answer is false without reading a record.
    if (champ != nullptr && cascChampNombre(table->Genre(), champ, d)) decalages.push_back(d);
  }
  if (decalages.empty()) return false;
  std::vector<std::uint8_t> article(table->Genre().TailleMemoire);
  const std::uint32_t nombre = TypeQo::NombreArticles(table->Curseur());
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    if (TypeQo::LireALaPosition(table->Curseur(), 0, p, article.data()) == 0) continue;
    // The fields are tested together on one read of the record, and the first match ends the scan.
    for (std::uint32_t d : decalages)
      if (cascLire32(article.data() + d) == numero) return true;
  }
  return false;
}

// Takes the same arguments as the Utilise test of a usage row. It reads the record by number and
// hands it to EstArticleProtege; a number that does not exist is not protected.
bool UtiliseSiProtege(TNetGenre* table, std::uint32_t numero) {
  if (table == nullptr || !table->Existe(numero)) return false;
  std::vector<std::uint8_t> article(table->Genre().TailleMemoire);
  return TypeQo::LireArticle(table->Curseur(), numero, article.data()) && EstArticleProtege(table, article.data());
}

// Goes through the kind's usage rows and gathers a bit for each use found. The result is also kept
// for DerniereUtilisationGenre, including a 0 for a record that does not exist; without a table or
// cursor the kept state is left unchanged.
std::uint32_t UtilisationsGenre(TNetGenre* table, std::uint32_t numero, std::uint32_t demandes) {
  std::uint32_t etat = 0;
  if (table == nullptr || table->Curseur() == nullptr) return 0;
  if (table->Existe(numero))
    for (const TUtilisationGenre& u : table->Genre().Utilisations) {
      // A row whose Demande is 0 is examined whatever the caller asks. With Demande 4, a request
      // of 6 examines the row and a request of 3 skips it.
      if (u.Demande != 0 && (demandes & u.Demande) == 0) continue;
      // The bit reported may differ from the bit asked for; without a Signale the row reports its
      // Demande.
      const std::uint32_t bit = u.Signale != 0 ? u.Signale : u.Demande;
      // Once the bit is set another row for it can add nothing, which spares a scan of a whole
      // table. A row with neither bit is skipped here as well.
      if ((etat & bit) == bit) continue;
      // A row's own function takes precedence; without one, the fields it lists are searched in
      // the table of the kind it names.
      const bool utilise = u.Utilise != nullptr
                               ? u.Utilise(table, numero)
                               : ArticleReferencant(TableDuGenre(table->GetBase(), u.Genre), u.Champs, numero);
      if (utilise) etat |= bit;
    }
  if (std::uint32_t* dernier = cascDerniere(table, true)) *dernier = etat;
  return etat;
}

std::uint32_t DerniereUtilisationGenre(TNetGenre* table) {
  const std::uint32_t* dernier = cascDerniere(table, false);
  // 0 means either that nothing was found in use or that no state was ever kept for this kind in
  // this base.
  return dernier != nullptr ? *dernier : 0;
}

void DefinirNombreOrdre(TOrdreDBReseauModal* ordre, std::int32_t indice, std::uint32_t valeur) {
  const TCustomParametre* p = ordre->GetParametres()->Parametre(indice);
  // The setter has to suit the declared type of the parameter, so it is found from the parameter
  // object. For an integer the bits are kept: 0xFFFFFFFF becomes -1. For a boolean any value but 0
  // is true.
  if (dynamic_cast<const TParametreDu<valeurs::Integer>*>(p) != nullptr)
    ordre->SetEntier(indice, static_cast<std::int32_t>(valeur));
  else if (dynamic_cast<const TParametreDu<valeurs::Booleen>*>(p) != nullptr)
    ordre->SetBooleen(indice, valeur != 0);
  else
    ordre->SetCardinal(indice, valeur);
}

// Runs the order class named by classe on the given records of another kind, inside the execution
// of ordre: the new orders take its mode and run locally. The parametres callback, if there is
// one, fills an order just before it runs. A failure to find or make the order is raised with code
// and element.
void ExecuterSurReferencants(TOrdreDBReseauModal* ordre, std::string_view table, std::string_view classe,
                             const std::vector<std::uint32_t>& numeros,
                             const std::function<void(TOrdreDBReseauModal*)>& parametres, std::uint32_t code,
                             std::uint32_t element) {
  // Tested before the order is looked up, so a kind lacking that order raises nothing when there
  // is no record to treat.
  if (numeros.empty()) return;
  TNetGenre* t = TableDuGenre(ordre->Base(), table);
  const TClasseOrdreGenre* ligne = t != nullptr ? LigneOrdreDuGenre(t->Genre(), classe) : nullptr;
  if (ligne == nullptr) LeverErreurParCode(code, element);
  // These three forms take the whole list in a single order; the others get one order per record.
  if (ligne->Forme == FormeOrdre::SupprimerTableau || ligne->Forme == FormeOrdre::ModifierChampTableau ||
      ligne->Forme == FormeOrdre::Tableau) {
    // The list is owned by this block and stays alive until the order has run.
    auto liste = CreerPossede<TArrayOfNumero>();
    for (std::uint32_t n : numeros) (void)liste->Ajouter(n);
    TOrdreDBReseauModal* o = CreerOrdreGenre(t->Genre(), classe, t, ordre->GetMode(), liste.get());
    if (o == nullptr) LeverErreurParCode(code, element);
    if (parametres) parametres(o);
    o->ExecuterEnLocal();
    return;
  }
  for (std::uint32_t n : numeros) {
    if (!t->Existe(n)) continue;  // gone with an earlier one
    auto* o = dynamic_cast<TOrdreDBReseauUnitaire*>(CreerOrdreGenre(t->Genre(), classe, t, ordre->GetMode()));
    if (o == nullptr) LeverErreurParCode(code, element);
    // The target is set before the callback, so parametres can rely on it.
    o->SetNumeroCible(n);
    if (parametres) parametres(o);
    o->ExecuterEnLocal();
  }
}

// Treats the records that name record numero of the order's table, following the deleted kind's
// own Cascades rows. Each row gives the referring kind, its field, the order to run and the value
// to put in place. SupprimerReferencesEnCascade works the other way round, from the referring
// kinds' fields.
void ExecuterCascadesGenre(TOrdreDBReseauModal* ordre, std::uint32_t numero) {
  auto* table = dynamic_cast<TNetGenre*>(ordre->Table());
  if (table == nullptr || table->Genre().Cascades.empty()) return;
  TNetBase* base = ordre->Base();
  // Found once before the rows run. It is 0 if the kind has no empty record, and references are
  // then replaced by 0.
  const std::uint32_t vide = NumeroVideGenre(table);
  for (const TCascadeGenre& ligne : table->Genre().Cascades) {
    TNetGenre* reference = TableDuGenre(base, ligne.Genre);
    if (reference == nullptr || reference->Curseur() == nullptr) continue;  // no such kind: nothing names it
    // A kind without the field names no record through it; one with the field but not the
    // order would leave its records naming a deleted one.
    std::uint32_t decalage = 0;
    if (!cascChampNombre(reference->Genre(), ligne.Champ, decalage)) continue;
    const TClasseOrdreGenre* l = LigneOrdreDuGenre(reference->Genre(), ligne.Ordre);
    if (l == nullptr) LeverErreurParCode(9, numero);
    const std::vector<std::uint32_t> numeros = ArticlesReferencant(reference, ligne.Champ, numero);
    if (numeros.empty()) continue;
    // The empty record cannot stand in for itself: its referrers would go on naming the record
    // being deleted. The error is raised only if something does name it, as rows without referrers
    // have already been passed.
    if (ligne.Valeur == ValeurCascade::Vide && numero == vide) LeverErreurParCode(38, numero);
    // With empty record 7, deleting record 12 makes a Vide row write 7 into the referring fields;
    // another row that writes a value writes 0.
    const std::uint32_t valeur = ligne.Valeur == ValeurCascade::Vide ? vide : 0;
    // A unit deletion is not forced; another order takes the year kind, then the value.
    ExecuterSurReferencants(
        ordre, ligne.Genre, ligne.Ordre, numeros,
        [&](TOrdreDBReseauModal* o) {
          if (l->Forme == FormeOrdre::Supprimer) {
            o->SetBooleen(0, false);
            return;
          }
          // Parameters are numbered in the order they are present. With GenreAnnee 2, parameter 0
          // gets 2 and the value goes to parameter 1; with a negative GenreAnnee the value goes to
          // parameter 0. A Suppression row writes no value.
          std::int32_t p = 0;
          if (ligne.GenreAnnee >= 0) DefinirNombreOrdre(o, p++, static_cast<std::uint32_t>(ligne.GenreAnnee));
          if (ligne.Valeur != ValeurCascade::Suppression) DefinirNombreOrdre(o, p, valeur);
        },
        9, numero);
  }
}

// Searches the registered kinds for reference fields that name this order's table and declare a
// Cascade order, then runs that order on the records found. Without a base, or for number 0,
// nothing happens.
void SupprimerReferencesEnCascade(TOrdreDBReseauModal* ordre, std::uint32_t numero) {
  TNetQo* table = ordre != nullptr ? ordre->Table() : nullptr;
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || numero == 0) return;
  const std::string& nom = table->GetNom();
  bool fait = false;
  for (const TGenreTable* g : GenresEnregistres()) {
    TNetGenre* t = TableDuGenre(base, g->Nom);
    if (t == nullptr || t->Curseur() == nullptr) continue;
    // The deletion orders of the kind's cascading references to this table, each with its
    // records.
    std::vector<std::pair<const char*, std::vector<std::uint32_t>>> suppressions;
    for (const TChampGenre& c : g->Champs) {
      // The field's Aucun value means that it names nothing, so a match on it would delete records
      // that have no link to this one.
      if (c.Cascade == nullptr || c.Genre == nullptr || nom != c.Genre || numero == c.Aucun) continue;
      // Fields sharing an order class share one list, without duplicates. If one field gives
      // records 3 and 5 and another gives 5 and 8, the order gets 3, 5 and 8.
      auto it = std::find_if(suppressions.begin(), suppressions.end(),
                             [&](const auto& s) { return std::string_view(s.first) == c.Cascade; });
      if (it == suppressions.end()) it = suppressions.insert(suppressions.end(), {c.Cascade, {}});
      for (std::uint32_t n : ArticlesReferencant(t, c.Nom, numero))
        if (std::find(it->second.begin(), it->second.end(), n) == it->second.end()) it->second.push_back(n);
    }
    // The lists of a kind are complete before any of its orders runs, so the deletions do not
    // disturb the scans that fill them.
    for (auto& [classe, numeros] : suppressions) {
      if (numeros.empty()) continue;
      std::sort(numeros.begin(), numeros.end());
      ExecuterSurReferencants(ordre, g->Nom, classe, numeros, {}, 9, numero);
      fait = true;
    }
  }
  // The record to delete is the order's current one again.
  if (fait && !TypeQo::AllerA(table->Curseur(), numero)) LeverErreurParCode(9, numero);
}

TListeGenre RemplirListeGenre(TNetGenre* table, std::int32_t index, std::int32_t champ, const std::string* aucun,
                              std::uint32_t numeroAucun, std::string (*texte)(TNetGenre* table, const void* article)) {
  TListeGenre liste;
  // The entry for no choice comes first and is present even when the table is missing.
  if (aucun != nullptr) liste.emplace_back(*aucun, numeroAucun);
  if (table == nullptr || table->Curseur() == nullptr) return liste;
  const TGenreTable& g = table->Genre();
  std::vector<std::uint8_t> article(g.TailleMemoire);
  const std::uint32_t nombre = TypeQo::NombreArticles(table->Curseur());
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    const std::uint32_t n = TypeQo::LireALaPosition(table->Curseur(), index, p, article.data());
    if (n == 0) continue;
    // A text function takes precedence over the field. With neither a function nor a valid field
    // the record is left out, so entries must be read by their number and not by their rank.
    if (texte != nullptr)
      liste.emplace_back(texte(table, article.data()), n);
    else if (champ >= 0 && static_cast<std::size_t>(champ) < g.Champs.size())
      liste.emplace_back(LireTexteCourt(article.data() + g.Champs[static_cast<std::size_t>(champ)].Memoire), n);
  }
  return liste;
}

// Brings one record of another base into this table: its references are translated, then it is
// matched by key or created. An existing match is left unmodified. Null is returned on every path,
// so success shows in the correspondences of parametres and not in the result.
TResultat* FusionnerParCle(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  auto* depuis = parametres != nullptr ? dynamic_cast<TNetGenre*>(parametres->TableSource) : nullptr;
  if (table == nullptr || table->Curseur() == nullptr || source == nullptr || depuis == nullptr) return nullptr;
  const TGenreTable& g = table->Genre();
  std::vector<std::uint8_t> article(g.TailleMemoire);
  // The work is done on a copy and the source record stays intact, which the resolution of
  // references below relies on. Both tables must share the same record layout.
  std::memcpy(article.data(), source, g.TailleMemoire);
  std::memset(article.data(), 0, 8);  // the position and the ident are the destination's
  for (const TChampGenre& c : g.Champs) {
    // Fields kept off the network are not carried over; they start at zero in the destination.
    if (c.Reseau == SansReseau) {
      std::memset(article.data() + c.Memoire, 0, c.Octets());
      continue;
    }
    if (c.Forme != FormeChamp::Reference) continue;
    std::uint32_t v = cascLire32(article.data() + c.Memoire);
    if (v == c.Aucun) continue;
    // The kind is resolved from source and not from the copy, where earlier references may already
    // hold the destination's numbers.
    const char* genre = GenreDeReferenceDans(g, depuis->GetBase(), c, source, true);
    // With no kind selected, such a field holds a raw value and not a record number, so it is kept
    // unchanged.
    if (genre == nullptr && c.BrutHorsSelection) continue;
    if (genre == nullptr || !TraduireReferenceFusion(parametres, genre, v)) {
      if (c.Requise) return nullptr;  // its record was not copied: neither is this one
      v = c.Aucun;
    }
    std::memcpy(article.data() + c.Memoire, &v, 4);
  }
  std::uint32_t cible = 0;
  for (const TIndexGenre& i : g.Index)
    if (i.Unique) {
      // The search comes after the translation because the key may include references, which must
      // be the destination's. Only the first unique index decides; without one the record is
      // always created.
      cible = table->ChercherCle(i.Numero, article.data());
      break;
    }
  if (cible == 0) {
    const auto ligne = std::find_if(g.Ordres.begin(), g.Ordres.end(),
                                    [](const TClasseOrdreGenre& o) { return o.Forme == FormeOrdre::CreerSurModele; });
    auto* ordre = dynamic_cast<TOrdreGenreCreation*>(CreerOrdreGenre(g, ligne->Nom(), table, 0));
    if (ordre == nullptr) return nullptr;
    ordre->Modele = article;
    TResultatParCode* resultat = nullptr;
    const bool cree = ExecuterCreationGenre(ordre, &resultat);
    Liberer(resultat);  // a record that could not be made is not merged, and has no correspondent
    if (!cree) return nullptr;
    // The creation leaves the new record current, which is how its number is obtained.
    cible = TypeQo::ArticleCourant(table->Curseur());
  }
  // Noted for a record found as well as for one created, so the source number can be matched to
  // its destination later in the merge.
  if (cible != 0) parametres->Correspondances.NoterCorrespondanceFusion(depuis, TypeQo::ArticleCourant(source), cible);
  return nullptr;
}

}  // namespace brevanor
