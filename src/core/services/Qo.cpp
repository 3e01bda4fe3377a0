#include "core/services/Qo.h"
#include "core/services/QoCouches.h"
#include "core/services/QoNumerotation.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <utility>
#include <vector>

namespace brevanor {

thread_local std::int32_t QoStatut = SQ_Aucun;

std::string_view TexteStatutQo(std::int32_t statut) {
  switch (statut) {
    case SQ_Positionne: return "Article atteint ou ajouté";
    case SQ_AutreCle: return "Article atteint, de clé différente";
    case SQ_Aucun: return "Aucun article atteint, ou opération faite";
    case SQ_TablePleine: return "Table pleine";
    case SQ_Doublon: return "Clé déjà présente dans un index unique";
    case SQ_SuppressionInexistant: return "Suppression d'un article inexistant";
    case SQ_ModificationInexistant: return "Modification d'un article inexistant";
    case SQ_ModificationDoublon: return "Modification vers une clé déjà présente dans un index unique";
    default: return {};
  }
}

// ---------------------------------------------------------------------------------------
// Blocks

TBlocQo::TBlocQo(const TBlocQo& autre) {
  Redimensionner(autre.taille_);
  if (taille_ != 0) std::memcpy(donnees_, autre.donnees_, taille_);
}

TBlocQo::TBlocQo(TBlocQo&& autre) noexcept
    : donnees_(std::exchange(autre.donnees_, nullptr)), taille_(std::exchange(autre.taille_, 0)) {}

TBlocQo& TBlocQo::operator=(TBlocQo autre) noexcept {
  std::swap(donnees_, autre.donnees_);
  std::swap(taille_, autre.taille_);
  return *this;
}

TBlocQo::~TBlocQo() { std::free(donnees_); }

void TBlocQo::Redimensionner(std::size_t taille) {
  if (taille == taille_) return;
  if (taille == 0) {
    std::free(donnees_);
    donnees_ = nullptr;
  } else {
    void* p = std::realloc(donnees_, taille);
    if (p == nullptr) throw std::bad_alloc();
    donnees_ = static_cast<std::uint8_t*>(p);
    if (taille > taille_) std::memset(donnees_ + taille_, 0, taille - taille_);
  }
  taille_ = taille;
}

namespace {

// ---------------------------------------------------------------------------------------
// Records and slots

constexpr std::size_t TailleEtat = TailleEtatQo;
constexpr std::int64_t LimitePas = 262144;

// The last change stamp given to a table of the program.
constinit std::atomic<std::uint64_t> qoDerniereEstampille{0};
void qoEstamper(TypeQo* q) { q->Estampille = qoDerniereEstampille.fetch_add(1, std::memory_order_relaxed) + 1; }

// The record's oldest changes dropped so that at most `gardes` entries are left, a change
// dropped whole (its entries share its stamp): Depuis becomes the last stamp dropped.
void qoElaguerEcrits(TRegistreEcritsQo& r, std::size_t gardes) {
  std::vector<TEcritQo>& e = r.Ecrits;
  if (e.size() <= gardes) return;
  std::size_t i = e.size() - gardes;
  while (i < e.size() && e[i].Estampille == e[i - 1].Estampille) ++i;
  r.Depuis = e[i - 1].Estampille;
  e.erase(e.begin(), e.begin() + static_cast<std::ptrdiff_t>(i));
}

// Record n written by the change that just gave the table its stamp.
void qoNoterEcrit(TypeQo* q, std::uint32_t n) {
  TRegistreEcritsQo* r = q->Registre.get();
  if (r == nullptr) return;
  if (r->Ecrits.size() >= r->Borne) qoElaguerEcrits(*r, r->Borne / 2);
  r->Ecrits.push_back({q->Estampille, n});
}

// The table changed as a whole by the change that just gave it its stamp: no record is known.
void qoToutEcrit(TypeQo* q) {
  if (TRegistreEcritsQo* r = q->Registre.get()) {
    r->Ecrits.clear();
    r->Depuis = q->Estampille;
  }
}

// The thread's open levels over many tables (TNiveauCouchesQo), the last opened at the end of
// the chain, and the number of the last level opened on the thread.
thread_local TNiveauCouchesQo* qoDernierNiveau = nullptr;
thread_local std::uint64_t qoNumeroNiveaux = 0;

std::uint32_t* Positions(const TCoucheQo* q, std::int32_t index) { return q->Index[static_cast<std::size_t>(index)].Tableau(); }
std::uint32_t NumeroA(const TCoucheQo* q, std::int32_t index, std::uint32_t position) {
  return Positions(q, index)[position - 1];
}
std::uint8_t* Slot(const TCoucheQo* q, std::uint32_t slot) {
  return q->Articles.Donnees() + std::size_t{slot - 1} * q->Taille;
}

std::uint32_t PlusHautNumero(const TCoucheQo* q) { return q->NumeroLePlusHaut(); }
bool ExisteDans(const TCoucheQo* q, std::uint32_t n) { return q->ExisteArticle(n); }
const std::uint8_t* AdresseLecture(const TCoucheQo* q, std::uint32_t n) { return q->AdresseArticle(n); }

void AssurerSlots(TCoucheQo* q, std::uint32_t slot) {
  if (slot <= q->NombreSlots) return;
  const std::uint32_t pas = static_cast<std::uint32_t>(q->Pas);
  const std::uint32_t slots = q->NombreSlots + (slot - q->NombreSlots + pas - 1) / pas * pas;
  q->Articles.Redimensionner(std::size_t{slots} * q->Taille);
  q->NombreSlots = slots;
}

void CopierArticle(const TCoucheQo* q, const void* source, void* destination) {
  if (source == destination) return;
  if (q->RoutineCopie != nullptr)
    q->RoutineCopie(source, destination);
  else
    std::memmove(destination, source, q->Taille);
}

void EffacerTampon(const TCoucheQo* q, void* tampon) {
  if (q->RoutineEffacement != nullptr) q->RoutineEffacement(tampon);
  std::memset(tampon, 0, q->Taille);
}

// Releases what the records of a block hold, then frees the block.
void LibererBloc(const TCoucheQo* q, TBlocQo& bloc, std::uint32_t slots) {
  if (q->RoutineEffacement != nullptr && bloc.Donnees() != nullptr)
    for (std::uint32_t s = 1; s <= slots; ++s) q->RoutineEffacement(bloc.Donnees() + std::size_t{s - 1} * q->Taille);
  bloc.Liberer();
}

void LibererArticles(TCoucheQo* q) {
  LibererBloc(q, q->Articles, q->NombreSlots);
  q->NombreSlots = 0;
}

// A caller's buffer that lies in the record block could move when the block grows: such a
// buffer is copied aside first.
const void* HorsDesBlocs(const TCoucheQo* q, const void* tampon, std::vector<std::uint8_t>& copie) {
  const auto* p = static_cast<const std::uint8_t*>(tampon);
  if (q->Articles.Donnees() != nullptr && p >= q->Articles.Donnees() && p < q->Articles.Donnees() + q->Articles.Taille()) {
    copie.assign(p, p + q->Taille);
    return copie.data();
  }
  return tampon;
}

// What a change made in a layer undoes.
enum TGenreEntreeQo : std::uint8_t {
  EQ_Insertion,    // number A inserted at position B of index I, C numbers before
  EQ_Retrait,      // number A removed from position B of index I, C numbers before
  EQ_Deplacement,  // number A of index I moved from position B to position C
  EQ_Article,      // record A written: its former bytes are image B
  EQ_Vidage,       // the table emptied: its former content is emptying B
};

struct TEntreeQo {
  TGenreEntreeQo Genre;
  std::int32_t I;
  std::uint32_t A, B, C;
};

// The content of a table emptied inside a layer.
struct TVidageQo {
  std::vector<TBlocQo> Positions;
  TEnsembleCardinal Libres;
  TBlocQo Articles;
  std::uint32_t NombreSlots = 0;
  std::uint32_t Nombre = 0;
  std::uint32_t CapaciteIndex = 0;
};

}  // namespace

// The records a layer wrote, each with its image: open addressing over a table of slots
// that keeps its room when emptied (a slot of another generation is empty).
class TEcritsQo {
 public:
  bool Lire(std::uint32_t numero, std::uint32_t& image) const {
    if (Nombre_ == 0) return false;
    for (std::size_t i = Debut(numero);; i = (i + 1) & (Slots_.size() - 1)) {
      const TSlot& s = Slots_[i];
      if (s.Generation != Generation_) return false;
      if (s.Numero == numero) {
        image = s.Image;
        return true;
      }
    }
  }
  // The number is not there yet.
  void Affecter(std::uint32_t numero, std::uint32_t image) {
    if ((Nombre_ + 1) * 2 > Slots_.size()) Agrandir();
    Placer(numero, image);
    ++Nombre_;
  }
  void Vider() {
    Nombre_ = 0;
    if (++Generation_ == 0) {
      for (TSlot& s : Slots_) s.Generation = 0;
      Generation_ = 1;
    }
  }

 private:
  struct TSlot {
    std::uint32_t Numero = 0, Image = 0, Generation = 0;
  };
  std::size_t Debut(std::uint32_t numero) const {
    return (std::size_t{numero} * 0x9E3779B1U) & (Slots_.size() - 1);
  }
  void Placer(std::uint32_t numero, std::uint32_t image) {
    std::size_t i = Debut(numero);
    while (Slots_[i].Generation == Generation_) i = (i + 1) & (Slots_.size() - 1);
    Slots_[i] = {numero, image, Generation_};
  }
  void Agrandir() {
    std::vector<TSlot> avant(std::max<std::size_t>(16, Slots_.size() * 2));
    avant.swap(Slots_);
    const std::uint32_t generation = Generation_;
    Generation_ = 1;
    for (const TSlot& s : avant)
      if (s.Generation == generation) Placer(s.Numero, s.Image);
  }
  std::vector<TSlot> Slots_;
  std::size_t Nombre_ = 0;
  std::uint32_t Generation_ = 1;
};

// A transaction layer: the counts at its begin and what undoes each change since, in order.
// A record's bytes are kept once, at its first write in the layer.
struct TJournalQo {
  TJournalQo* Englobante = nullptr;   // the enclosing layer with changes
  std::uint32_t DebutsEnAttente = 0;  // the begins that were pending when this layer was made
  std::uint32_t Nombre = 0;
  TEnsembleCardinal Libres;           // shares its storage with the table's until one of them changes
  std::vector<TEntreeQo> Entrees;
  TBlocQo Images;                     // former record bytes, one record size each
  std::uint32_t NombreImages = 0;
  std::uint32_t ImagesEcrites = 0;    // images given since the block was last zeroed
  TEcritsQo Ecrits;                   // record number -> its image
  std::vector<TVidageQo> Vidages;
};

namespace {

std::uint8_t* Image(const TCoucheQo* q, const TJournalQo* j, std::uint32_t image) {
  return j->Images.Donnees() + std::size_t{image} * q->Taille;
}

// A new image at the end of the layer's images (zero bytes), the block doubling.
std::uint32_t NouvelleImage(const TCoucheQo* q, TJournalQo* j) {
  const std::size_t requis = (std::size_t{j->NombreImages} + 1) * q->Taille;
  if (j->Images.Taille() < requis) j->Images.Redimensionner(std::max<std::size_t>(requis, j->Images.Taille() * 2));
  j->ImagesEcrites = std::max(j->ImagesEcrites, j->NombreImages + 1);
  return j->NombreImages++;
}

// Where record n is written: slot n, the block growing by steps; at the first write of n in
// the open layer, the record's bytes are kept first.
std::uint8_t* AdresseEcriture(TCoucheQo* q, std::uint32_t n) {
  AssurerSlots(q, n);
  if (TJournalQo* j = q->CoucheSauvee) {
    std::uint32_t image;
    if (!j->Ecrits.Lire(n, image)) {
      image = NouvelleImage(q, j);
      CopierArticle(q, Slot(q, n), Image(q, j, image));
      j->Ecrits.Affecter(n, image);
      j->Entrees.push_back({EQ_Article, 0, n, image, 0});
    }
  }
  return Slot(q, n);
}

void Journaliser(TCoucheQo* q, TGenreEntreeQo genre, std::int32_t index, std::uint32_t a, std::uint32_t b,
                 std::uint32_t c) {
  if (TJournalQo* j = q->CoucheSauvee) j->Entrees.push_back({genre, index, a, b, c});
}

// Ends a layer: what it still holds (kept record bytes, emptied contents) is released, and
// the layer, emptied with its room kept, waits for the table's next one.
void LibererJournal(TCoucheQo* q, TJournalQo* j) {
  if (q->RoutineEffacement != nullptr)
    for (std::uint32_t i = 0; i < j->NombreImages; ++i) q->RoutineEffacement(Image(q, j, i));
  for (TVidageQo& v : j->Vidages) LibererBloc(q, v.Articles, v.NombreSlots);
  // New images are zero bytes (those handed to an enclosing layer were copied, not cleared).
  if (j->ImagesEcrites != 0) std::memset(j->Images.Donnees(), 0, std::size_t{j->ImagesEcrites} * q->Taille);
  j->ImagesEcrites = 0;
  j->NombreImages = 0;
  j->Entrees.clear();
  j->Vidages.clear();
  j->Ecrits.Vider();
  j->Libres = {};
  j->Englobante = q->JournauxLibres;
  q->JournauxLibres = j;
}

// The layers kept for reuse, freed with the table.
void DetruireJournauxLibres(TCoucheQo* q) {
  while (TJournalQo* j = q->JournauxLibres) {
    q->JournauxLibres = j->Englobante;
    delete j;
  }
}

// ---------------------------------------------------------------------------------------
// Keys and search

// An integer column's value at p, its bits flipped by the column's mask: the unsigned order
// of two such values is the order of the column's routine.
[[gnu::always_inline]] inline std::uint32_t ValeurOrdonnee(const TDescripteurColonneQo& c, const std::uint8_t* p) {
  if (c.Genre == TGenreColonneQo::Octet) return (std::uint32_t{p[c.Decalage]} ^ c.Masque) & 0xFFu;
  std::uint32_t v;
  std::memcpy(&v, p + c.Decalage, sizeof v);
  return v ^ c.Masque;
}

// A column compared by its routine, -1, 0 or 1. Two short texts of the same bytes are equal
// for their routine (the locale comparison of a text with itself is equal): they are answered
// without it.
[[gnu::noinline]] int ComparerParRoutine(const TDescripteurColonneQo& c, const std::uint8_t* a, const std::uint8_t* b) {
  const std::uint8_t* x = a + c.Decalage;
  const std::uint8_t* y = b + c.Decalage;
  if (c.Genre == TGenreColonneQo::TexteCourt && x[0] == y[0] && std::memcmp(x + 1, y + 1, x[0]) == 0) return 0;
  return c.Comparer(x, y, c.Longueur);
}

bool Entiere(const TDescripteurColonneQo& c) { return c.Genre == TGenreColonneQo::Octet || c.Genre == TGenreColonneQo::Cardinal; }

// The keys of two records in an index of integer columns, -1, 0 or 1 as the columns' routines
// answer one after the other, read and compared in line.
[[gnu::always_inline]] inline int ComparerEntiers(const TDescripteurIndexQo& d, const std::uint8_t* a, const std::uint8_t* b) {
  for (const TDescripteurColonneQo& c : d.Colonnes) {
    const std::uint32_t x = ValeurOrdonnee(c, a);
    const std::uint32_t y = ValeurOrdonnee(c, b);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// The same for any index: its integer columns in line, the others by their routines.
[[gnu::always_inline]] inline int ComparerColonnes(const TDescripteurIndexQo& d, const std::uint8_t* a, const std::uint8_t* b) {
  for (const TDescripteurColonneQo& c : d.Colonnes) {
    if (Entiere(c)) {
      const std::uint32_t x = ValeurOrdonnee(c, a);
      const std::uint32_t y = ValeurOrdonnee(c, b);
      if (x != y) return x < y ? -1 : 1;
    } else if (const int r = ComparerParRoutine(c, a, b); r != 0) {
      return r;
    }
  }
  return 0;
}

// The keys of two records in an index, -1, 0 or 1 as its columns' routines answer one after
// the other.
int ComparerCles(const TDescripteurIndexQo& d, const std::uint8_t* a, const std::uint8_t* b) {
  return d.ColonnesEntieres ? ComparerEntiers(d, a, b) : ComparerColonnes(d, a, b);
}

// How a column of that routine is compared, and its mask.
void ChoisirGenre(TDescripteurColonneQo& c) {
  struct TChoix {
    TRoutineComparaison Comparer;
    TGenreColonneQo Genre;
    std::uint32_t Masque;
  };
  static constexpr TChoix choix[] = {
      {&ComparerOctet, TGenreColonneQo::Octet, 0},
      {&ComparerOctetDecroissant, TGenreColonneQo::Octet, 0xFFu},
      {&ComparerCardinal, TGenreColonneQo::Cardinal, 0},
      {&ComparerCardinalDecroissant, TGenreColonneQo::Cardinal, 0xFFFFFFFFu},
      {&ComparerEntierSigne, TGenreColonneQo::Cardinal, 0x80000000u},
      {&ComparerEntierSigneDecroissant, TGenreColonneQo::Cardinal, 0x7FFFFFFFu},
      {&ComparerTexteCourt, TGenreColonneQo::TexteCourt, 0},
  };
  c.Genre = TGenreColonneQo::Routine;
  c.Masque = 0;
  for (const TChoix& x : choix)
    if (x.Comparer == c.Comparer) {
      c.Genre = x.Genre;
      c.Masque = x.Masque;
    }
}

// Whether every column of the index is compared by a routine that orders all values wholly
// (ties are equal values): the integers, byte strings and short texts.
bool OrdreTotal(const TDescripteurIndexQo& d) {
  for (const TDescripteurColonneQo& c : d.Colonnes) {
    const TRoutineComparaison f = c.Comparer;
    if (f != &ComparerOctet && f != &ComparerCardinal && f != &ComparerOctetDecroissant && f != &ComparerCardinalDecroissant &&
        f != &ComparerEntierSigne && f != &ComparerEntierSigneDecroissant && f != &ComparerOctets && f != &ComparerTexteCourt)
      return false;
  }
  return true;
}

// What the index's columns tell of its key, set again at each declaration: whether they are
// wholly ordered, and the words of the record its integer columns read (the bytes an integer
// column reads: one, or four from its offset).
void DecrireCle(TDescripteurIndexQo& d, std::uint32_t taille) {
  d.OrdreTotalDesColonnes = OrdreTotal(d);
  d.CleEnMots = true;
  d.MotsCle = 0;
  for (const TDescripteurColonneQo& c : d.Colonnes) {
    const std::uint32_t lus = c.Genre == TGenreColonneQo::Octet ? 1 : 4;
    if (!Entiere(c) || std::uint64_t{c.Decalage} + lus > std::min<std::uint32_t>(taille, 64 * 8)) {
      d.CleEnMots = false;
      d.MotsCle = 0;
      return;
    }
    for (std::uint32_t w = c.Decalage / 8; w <= (c.Decalage + lus - 1) / 8; ++w) d.MotsCle |= std::uint64_t{1} << w;
  }
}

// The index's key described again, and the words the table's keys read.
void DecrireCles(TCoucheQo* q, TDescripteurIndexQo& d) {
  DecrireCle(d, q->Taille);
  q->MotsDesCles = 0;
  for (const TDescripteurIndexQo& i : q->Index)
    if (i.CleEnMots) q->MotsDesCles |= i.MotsCle;
  // The indexes as sets, from index 1 (index 0 is never visited by a write's key upkeep).
  q->IndexEnMasques = q->Index.size() <= 64;
  q->IndexHorsMots = q->IndexUniques = q->IndexUniquesEnMots = 0;
  q->IndexDuMot.assign(q->IndexEnMasques ? static_cast<std::size_t>(std::bit_width(q->MotsDesCles)) : 0, 0);
  if (!q->IndexEnMasques) return;
  for (std::size_t i = 1; i < q->Index.size(); ++i) {
    const TDescripteurIndexQo& x = q->Index[i];
    const std::uint64_t bit = std::uint64_t{1} << i;
    if (x.CleEnMots) {
      for (std::uint64_t mots = x.MotsCle; mots != 0; mots &= mots - 1)
        q->IndexDuMot[static_cast<std::size_t>(std::countr_zero(mots))] |= bit;
    } else {
      q->IndexHorsMots |= bit;
    }
    if (x.Unique) {
      q->IndexUniques |= bit;
      if (x.CleEnMots && x.OrdreTotalDesColonnes) q->IndexUniquesEnMots |= bit;
    }
  }
}

// The words of 8 bytes that some index's key reads (MotsDesCles) in which two records differ:
// bit w for word w (the last word of the record maybe shorter).
std::uint64_t MotsChanges(const TCoucheQo* q, const std::uint8_t* a, const std::uint8_t* b) {
  std::uint64_t changes = 0;
  for (std::uint64_t mots = q->MotsDesCles; mots != 0; mots &= mots - 1) {
    const int w = std::countr_zero(mots);
    const std::uint32_t o = static_cast<std::uint32_t>(w) * 8;
    if (o + 8 <= q->Taille) {
      std::uint64_t x, y;
      std::memcpy(&x, a + o, 8);
      std::memcpy(&y, b + o, 8);
      if (x != y) changes |= std::uint64_t{1} << w;
    } else if (std::memcmp(a + o, b + o, q->Taille - o) != 0) {
      changes |= std::uint64_t{1} << w;
    }
  }
  return changes;
}

// The record a keeps its key in the index when written with the bytes b (their changed words
// given): an index of integer columns whose words did not change keeps it without comparing.
bool CleGardee(const TDescripteurIndexQo& d, std::uint64_t changes, const std::uint8_t* a, const std::uint8_t* b) {
  if (d.CleEnMots && (changes & d.MotsCle) == 0) return true;
  return ComparerCles(d, a, b) == 0;
}

// The most integer columns of a key whose values sought Rechercher reads once, before its
// search; a longer key reads them at each comparison.
constexpr std::size_t ColonnesLuesUneFois = 8;

// The binary search of Rechercher between bas and haut, comparer giving a record's key against
// the key sought; noter is told after each comparison which bound moved (true: haut).
struct TSansNote {
  void operator()(bool) const {}
};
template <class Comparer, class Noter = TSansNote>
[[gnu::always_inline]] inline std::uint32_t Dichotomie(const TCoucheQo* q, TDescripteurIndexQo& d, std::uint32_t n, bool identite,
                                                       std::uint32_t bas, std::uint32_t haut, int derniere, Comparer&& comparer,
                                                       Noter&& noter = {}) {
  const std::uint32_t* positions = d.Tableau();
  while (bas + 1 < haut) {
    const std::uint32_t milieu = bas + (haut - bas) / 2;
    const std::uint32_t numero = positions[milieu - 1];
    if (identite && numero == n) {
      haut = milieu;
      derniere = 0;
      break;
    }
    const int c = comparer(AdresseLecture(q, numero));
    derniere = c;
    const bool versHaut = c == 1 || (c == 0 && numero >= n);
    if (versHaut)
      haut = milieu;
    else
      bas = milieu;
    noter(versHaut);
  }
  if (derniere == 0) d.PositionCache = haut;
  return haut;
}

// The binary search of Rechercher in an index of a few integer columns, the values sought
// (cherchees) read once. The index's records stand in the order of their keys and numbers, and
// an integer key orders as its columns' values one after the other: the records between two
// positions whose keys both begin with the first columns sought begin with them too. Each
// record's columns are compared from the first column that the records at the ends of the range
// do not both share with the key sought (none shared at a bound outside the index), and what a
// record shares is known from where its comparison stopped.
[[gnu::always_inline]] inline std::uint32_t DichotomieColonnes(const TCoucheQo* q, TDescripteurIndexQo& d, std::uint32_t n,
                                                               bool identite, std::uint32_t bas, std::uint32_t haut,
                                                               int derniere, const std::uint32_t* cherchees) {
  const TDescripteurColonneQo* colonnes = d.Colonnes.data();
  const std::size_t nombre = d.Colonnes.size();
  // The first columns that the records at bas and at haut share with the key sought, and those
  // the record last compared shares.
  std::size_t communesBas = 0, communesHaut = 0, communes = 0;
  return Dichotomie(
      q, d, n, identite, bas, haut, derniere,
      [&](const std::uint8_t* article) {
        std::size_t k = std::min(communesBas, communesHaut);
        int c = 0;
        for (; k < nombre; ++k) {
          const std::uint32_t v = ValeurOrdonnee(colonnes[k], article);
          if (v != cherchees[k]) {
            c = v < cherchees[k] ? -1 : 1;
            break;
          }
        }
        communes = k;
        return c;
      },
      [&](bool versHaut) { (versHaut ? communesHaut : communesBas) = communes; });
}

// The search of Rechercher between the positions bas (0, or one whose key and number are below
// those sought) and haut (one past the last, or one whose key and number are not below them).
[[gnu::always_inline]] inline std::uint32_t RechercherEntre(const TCoucheQo* q, TDescripteurIndexQo& d, const std::uint8_t* cle,
                                                            std::uint32_t n, bool identite, std::uint32_t bas,
                                                            std::uint32_t haut, int derniere) {
  // A key of one integer column: the value sought read once, each record's compared in line.
  if (d.Colonnes.size() == 1 && d.ColonnesEntieres) {
    const TDescripteurColonneQo& colonne = d.Colonnes[0];
    const std::uint32_t cherchee = ValeurOrdonnee(colonne, cle);
    return Dichotomie(q, d, n, identite, bas, haut, derniere, [&](const std::uint8_t* article) {
      const std::uint32_t v = ValeurOrdonnee(colonne, article);
      return v < cherchee ? -1 : (cherchee < v ? 1 : 0);
    });
  }
  // A key of a few integer columns: the values sought read once, each record's columns compared
  // with them in line in the index's order, from the first that the range's two ends do not
  // both share with them up to the first that differs.
  if (d.ColonnesEntieres && d.Colonnes.size() <= ColonnesLuesUneFois) {
    const TDescripteurColonneQo* colonnes = d.Colonnes.data();
    const std::size_t nombre = d.Colonnes.size();
    std::uint32_t cherchees[ColonnesLuesUneFois];
    for (std::size_t k = 0; k < nombre; ++k) cherchees[k] = ValeurOrdonnee(colonnes[k], cle);
    return DichotomieColonnes(q, d, n, identite, bas, haut, derniere, cherchees);
  }
  if (d.ColonnesEntieres)
    return Dichotomie(q, d, n, identite, bas, haut, derniere,
                      [&](const std::uint8_t* article) { return ComparerEntiers(d, article, cle); });
  if (d.Colonnes.empty())
    return Dichotomie(q, d, n, identite, bas, haut, derniere, [](const std::uint8_t*) { return 0; });
  return Dichotomie(q, d, n, identite, bas, haut, derniere,
                    [&](const std::uint8_t* article) { return ComparerColonnes(d, article, cle); });
}

// The position in the index of the key and number: with identity, a position holding the
// number itself ends the search; otherwise the first position whose (key, number) is not
// below the given ones. Index 0 narrows its range by the number and the free count unless
// the full range is asked (or no number is given).
std::uint32_t Rechercher(TCoucheQo* q, std::int32_t index, const std::uint8_t* cle, std::uint32_t n, bool identite,
                         bool pleinePlage) {
  TDescripteurIndexQo& d = q->Index[static_cast<std::size_t>(index)];
  const std::uint32_t* positions = d.Tableau();
  const std::uint32_t na = q->Nombre;
  if (identite && d.PositionCache != 0 && d.PositionCache <= na && positions[d.PositionCache - 1] == n) return d.PositionCache;
  std::uint32_t bas, haut;
  int derniere;
  if (index == 0 && !pleinePlage && n != 0) {
    const std::uint32_t libres = static_cast<std::uint32_t>(q->Libres.Nombre());
    haut = n <= na ? n : na + 1;
    bas = libres < n ? n - libres - 1 : 0;
    derniere = 0;
  } else {
    bas = 0;
    haut = na + 1;
    derniere = -1;
  }
  return RechercherEntre(q, d, cle, n, identite, bas, haut, derniere);
}

// The position a record of number n moves to in an index of integer columns when its key there
// becomes cle, the record standing at ancienne with a key below cle (sens -1) or above it (sens
// 1). The index's records stand in the order of their keys and numbers, so the records up to
// ancienne are below the new key and number in the first case and those from it not below in
// the second: the search is made on the other side of ancienne only.
std::uint32_t RechercherDUnCote(TCoucheQo* q, std::int32_t index, const std::uint8_t* cle, std::uint32_t n,
                                std::uint32_t ancienne, int sens) {
  TDescripteurIndexQo& d = q->Index[static_cast<std::size_t>(index)];
  return sens < 0 ? RechercherEntre(q, d, cle, n, false, ancienne, q->Nombre + 1, -1)
                  : RechercherEntre(q, d, cle, n, false, 0, ancienne, -1);
}

// The record n made current: status 1 when its key in the current index equals the
// buffer's (or there is no current index), 2 when it differs; none: status 0 and the
// buffer cleared.
void Positionner(TypeQo* q, std::uint32_t n) {
  q->NumeroCourant = n;
  if (ExisteDans(q, n)) {
    const std::uint8_t* article = AdresseLecture(q, n);
    QoStatut = q->IndexCourant == -1 || ComparerCles(q->Index[static_cast<std::size_t>(q->IndexCourant)], q->Tampon, article) == 0
                   ? SQ_Positionne
                   : SQ_AutreCle;
    CopierArticle(q, article, q->Tampon);
  } else {
    q->NumeroCourant = 0;
    QoStatut = SQ_Aucun;
    EffacerTampon(q, q->Tampon);
  }
}

void AgrandirIndex(TCoucheQo* q, std::uint32_t capacite) {
  for (TDescripteurIndexQo& d : q->Index) d.Positions.Redimensionner(std::size_t{capacite} * sizeof(std::uint32_t));
  q->CapaciteIndex = capacite;
}

// ---------------------------------------------------------------------------------------
// Transaction layers

// Inserts n at position p of an array of `nombre` numbers (with room for one more).
void InsererPosition(std::uint32_t* positions, std::uint32_t nombre, std::uint32_t p, std::uint32_t n) {
  std::memmove(positions + p, positions + p - 1, std::size_t{nombre - (p - 1)} * sizeof(std::uint32_t));
  positions[p - 1] = n;
}

// Removes position p of an array of `nombre` numbers.
void RetirerPosition(std::uint32_t* positions, std::uint32_t nombre, std::uint32_t p) {
  std::memmove(positions + p - 1, positions + p, std::size_t{nombre - p} * sizeof(std::uint32_t));
  positions[nombre - 1] = 0;
}

// Moves the number at position de to position vers, the numbers between shifting by one.
void DeplacerPosition(std::uint32_t* positions, std::uint32_t de, std::uint32_t vers) {
  if (de == vers) return;
  const std::uint32_t n = positions[de - 1];
  if (de < vers)
    std::memmove(positions + de - 1, positions + de, std::size_t{vers - de} * sizeof(std::uint32_t));
  else
    std::memmove(positions + vers, positions + vers - 1, std::size_t{de - vers} * sizeof(std::uint32_t));
  positions[vers - 1] = n;
}

// Turns one pending begin into a layer: the counts as they are and an empty log. Nothing of
// the table is copied.
void DonnerCouche(TypeQo* q) {
  if (q->NiveauVu != qoNumeroNiveaux) TNiveauCouchesQo::DebuterParesseusement(q->Tampon, q->NiveauVu);
  if (q->DebutsEnAttente == 0) return;
  TJournalQo* j = q->JournauxLibres;
  if (j != nullptr)
    q->JournauxLibres = j->Englobante;
  else
    j = new TJournalQo();
  j->Englobante = q->CoucheSauvee;
  j->DebutsEnAttente = q->DebutsEnAttente - 1;
  j->Nombre = q->Nombre;
  j->Libres = q->Libres;
  q->CoucheSauvee = j;
  q->DebutsEnAttente = 0;
}

// Hands a committed layer's log to the enclosing layer, after its own: the enclosing layer
// keeps its own bytes of a record it wrote already.
void Fusionner(const TCoucheQo* q, TJournalQo* j, TJournalQo* e) {
  // Grown by doubling: an exact reserve at each commit would copy the enclosing log every time.
  if (const std::size_t besoin = e->Entrees.size() + j->Entrees.size(); besoin > e->Entrees.capacity())
    e->Entrees.reserve(std::max(besoin, 2 * e->Entrees.capacity()));
  for (const TEntreeQo& x : j->Entrees) {
    if (x.Genre == EQ_Article) {
      std::uint32_t image;
      if (e->Ecrits.Lire(x.A, image)) {
        if (q->RoutineEffacement != nullptr) q->RoutineEffacement(Image(q, j, x.B));
        continue;
      }
      image = NouvelleImage(q, e);
      std::memcpy(Image(q, e, image), Image(q, j, x.B), q->Taille);
      e->Ecrits.Affecter(x.A, image);
      e->Entrees.push_back({EQ_Article, 0, x.A, image, 0});
    } else if (x.Genre == EQ_Vidage) {
      e->Vidages.push_back(std::move(j->Vidages[x.B]));
      e->Entrees.push_back({EQ_Vidage, 0, 0, static_cast<std::uint32_t>(e->Vidages.size() - 1), 0});
    } else {
      e->Entrees.push_back(x);
    }
  }
  // What was handed over or released is no longer the committed layer's.
  j->NombreImages = 0;
  j->Vidages.clear();
}

void Defaire(TCoucheQo* q, TJournalQo* j, const TEntreeQo& x) {
  switch (x.Genre) {
    case EQ_Insertion: RetirerPosition(Positions(q, x.I), x.C + 1, x.B); break;
    case EQ_Retrait: InsererPosition(Positions(q, x.I), x.C - 1, x.B, x.A); break;
    case EQ_Deplacement: DeplacerPosition(Positions(q, x.I), x.C, x.B); break;
    case EQ_Article: CopierArticle(q, Image(q, j, x.B), Slot(q, x.A)); break;
    case EQ_Vidage: {
      TVidageQo& v = j->Vidages[x.B];
      LibererArticles(q);
      q->Articles = std::move(v.Articles);
      q->NombreSlots = std::exchange(v.NombreSlots, 0);
      for (std::size_t i = 0; i < q->Index.size() && i < v.Positions.size(); ++i)
        q->Index[i].Positions = std::move(v.Positions[i]);
      q->CapaciteIndex = v.CapaciteIndex;
      q->Nombre = v.Nombre;
      q->Libres = v.Libres;
      break;
    }
  }
}

// The records a layer just rolled back put back, into the table's record: those it wrote
// (inserted or modified: their bytes kept at the first write) and those it deleted (their
// removal from index 0); a layer that emptied the table put it back whole.
void NoterCoucheDefaite(TypeQo* q, const TJournalQo& j) {
  TRegistreEcritsQo& r = *q->Registre;
  std::size_t nombre = 0;
  for (const TEntreeQo& x : j.Entrees) {
    if (x.Genre == EQ_Vidage) {
      qoToutEcrit(q);
      return;
    }
    if (x.Genre == EQ_Article || (x.Genre == EQ_Retrait && x.I == 0)) ++nombre;
  }
  if (nombre == 0) return;
  if (nombre > r.Borne) {
    qoToutEcrit(q);
    return;
  }
  if (r.Ecrits.size() + nombre > r.Borne) qoElaguerEcrits(r, r.Borne - nombre);
  for (const TEntreeQo& x : j.Entrees)
    if (x.Genre == EQ_Article || (x.Genre == EQ_Retrait && x.I == 0)) r.Ecrits.push_back({q->Estampille, x.A});
}

void Valider(TypeQo* q) {
  if (q->DebutsEnAttente > 0) {
    --q->DebutsEnAttente;
    return;
  }
  TJournalQo* j = q->CoucheSauvee;
  if (j == nullptr) return;
  // The outer begins that were pending with this one: the layer now stands for the innermost
  // of them.
  if (j->DebutsEnAttente > 0) {
    --j->DebutsEnAttente;
    return;
  }
  q->CoucheSauvee = j->Englobante;
  if (j->Englobante != nullptr) Fusionner(q, j, j->Englobante);
  LibererJournal(q, j);
}

void Annuler(TypeQo* q) {
  if (q->DebutsEnAttente > 0) {
    --q->DebutsEnAttente;
    return;
  }
  TJournalQo* j = q->CoucheSauvee;
  if (j == nullptr) return;
  for (auto it = j->Entrees.rbegin(); it != j->Entrees.rend(); ++it) Defaire(q, j, *it);
  q->Nombre = j->Nombre;
  q->Libres = j->Libres;
  for (TDescripteurIndexQo& d : q->Index) d.PositionCache = 0;
  q->PositionActuelle = 0;
  q->IndexCourant = -1;
  q->CoucheSauvee = j->Englobante;
  q->DebutsEnAttente = j->DebutsEnAttente;
  qoEstamper(q);
  if (q->Registre != nullptr) NoterCoucheDefaite(q, *j);
  LibererJournal(q, j);
  Positionner(q, q->NumeroCourant);
}

// ---------------------------------------------------------------------------------------
// Insertion, deletion, modification

// The position where a record was just put in an index kept as the one a search for the
// record itself tries first, in an index whose columns are wholly ordered: its records stand in
// the order of their keys and numbers, so a search for a record there finds its position.
void GarderPosition(TDescripteurIndexQo& d, std::uint32_t position) {
  if (d.OrdreTotalDesColonnes) d.PositionCache = position;
}

std::uint32_t Inserer(TypeQo* q, const void* tampon) {
  if (q->Maximum != -1 && q->Nombre == static_cast<std::uint32_t>(q->Maximum)) {
    QoStatut = SQ_TablePleine;
    return 0;
  }
  std::vector<std::uint8_t> copie;
  const auto* b = static_cast<const std::uint8_t*>(HorsDesBlocs(q, tampon, copie));
  for (std::int32_t i = 1; i < q->NombreIndex; ++i) {
    if (!q->Index[static_cast<std::size_t>(i)].Unique) continue;
    const std::uint32_t p = Rechercher(q, i, b, 0, false, false);
    if (p <= q->Nombre &&
        ComparerCles(q->Index[static_cast<std::size_t>(i)], AdresseLecture(q, NumeroA(q, i, p)), b) == 0) {
      QoStatut = SQ_Doublon;
      return 0;
    }
  }
  DonnerCouche(q);
  std::uint32_t n;
  if (q->Libres.Nombre() > 0)
    n = q->Libres.Extraire(0);
  else
    n = q->Nombre + 1;
  const std::uint32_t requis = std::max(n, q->Nombre + 1);
  if (q->CapaciteIndex < requis) {
    std::uint32_t capacite = q->CapaciteIndex;
    while (capacite < requis) capacite += static_cast<std::uint32_t>(q->Pas);
    AgrandirIndex(q, capacite);
  }
  CopierArticle(q, b, AdresseEcriture(q, n));
  for (std::int32_t i = 0; i < q->NombreIndex; ++i) {
    const std::uint32_t p = i == 0 ? n : Rechercher(q, i, b, n, false, false);
    InsererPosition(Positions(q, i), q->Nombre, p, n);
    Journaliser(q, EQ_Insertion, i, n, p, q->Nombre);
    GarderPosition(q->Index[static_cast<std::size_t>(i)], p);
  }
  ++q->Nombre;
  q->IndexCourant = -1;
  qoEstamper(q);
  qoNoterEcrit(q, n);
  QoStatut = SQ_Positionne;
  return n;
}

bool Supprimer(TypeQo* q, std::uint32_t n) {
  if (!ExisteDans(q, n)) {
    QoStatut = SQ_SuppressionInexistant;
    return false;
  }
  DonnerCouche(q);
  if (n < PlusHautNumero(q)) {
    q->Libres.Ajouter(n);
  } else {
    std::uint32_t h = n - 1;
    while (q->Libres.Nombre() > 0 && q->Libres.Element(-1) == h) {
      q->Libres.Extraire(-1);
      --h;
    }
  }
  const std::uint8_t* article = AdresseLecture(q, n);
  for (std::int32_t i = 0; i < q->NombreIndex; ++i) {
    const std::uint32_t p = Rechercher(q, i, article, n, true, true);
    RetirerPosition(Positions(q, i), q->Nombre, p);
    Journaliser(q, EQ_Retrait, i, n, p, q->Nombre);
  }
  --q->Nombre;
  if (n == q->NumeroCourant) {
    EffacerTampon(q, q->Tampon);
    q->NumeroCourant = 0;
  }
  qoEstamper(q);
  qoNoterEcrit(q, n);
  QoStatut = SQ_Aucun;
  return true;
}

bool Modifier(TypeQo* q, std::uint32_t n, const void* tampon) {
  if (!ExisteDans(q, n)) {
    QoStatut = SQ_ModificationInexistant;
    return false;
  }
  std::vector<std::uint8_t> copie;
  const auto* b = static_cast<const std::uint8_t*>(HorsDesBlocs(q, tampon, copie));
  const std::uint64_t changes = MotsChanges(q, AdresseLecture(q, n), b);
  // Another record of the same key in unique index i: the write is refused.
  const auto doublon = [&](std::int32_t i) __attribute__((always_inline)) {
    const TDescripteurIndexQo& d = q->Index[static_cast<std::size_t>(i)];
    // A unique index never holds two records of the same key: a record that keeps its key in
    // an index whose columns are wholly ordered takes no other record's.
    if (d.OrdreTotalDesColonnes && CleGardee(d, changes, AdresseLecture(q, n), b)) return false;
    for (std::uint32_t p = Rechercher(q, i, b, 0, false, false); p <= q->Nombre; ++p) {
      const std::uint32_t autre = NumeroA(q, i, p);
      if (ComparerCles(d, AdresseLecture(q, autre), b) != 0) break;
      if (autre != n) {
        QoStatut = SQ_ModificationDoublon;
        return true;
      }
    }
    return false;
  };
  // The record's position in index i kept or moved to its new key's.
  const auto deplacer = [&](std::int32_t i) __attribute__((always_inline)) {
    const std::uint8_t* article = AdresseLecture(q, n);
    const TDescripteurIndexQo& d = q->Index[static_cast<std::size_t>(i)];
    if (d.CleEnMots && (changes & d.MotsCle) == 0) return;
    // The former key against the new one: equal, the record keeps its position.
    const int sens = ComparerCles(d, article, b);
    if (sens == 0) return;
    const std::uint32_t ancienne = Rechercher(q, i, article, n, true, false);
    // In an index of integer columns the new position lies on the side of the former one that
    // the keys' order gives.
    const std::uint32_t nouvelle =
        d.ColonnesEntieres ? RechercherDUnCote(q, i, b, n, ancienne, sens) : Rechercher(q, i, b, n, false, false);
    // Taken out of its former position, the record stands just before the first greater key.
    const std::uint32_t arrivee = ancienne < nouvelle ? nouvelle - 1 : nouvelle;
    DeplacerPosition(Positions(q, i), ancienne, arrivee);
    Journaliser(q, EQ_Deplacement, i, n, ancienne, arrivee);
    GarderPosition(q->Index[static_cast<std::size_t>(i)], arrivee);
  };
  // The indexes whose key reads a changed word, with those whose key does not lie in words:
  // every other index keeps the record's key (its words are the same) and is passed over, as
  // the walk of every index passes it; the others are visited in the same increasing order. A
  // table of more than 64 indexes walks them all.
  const bool masques = q->IndexEnMasques;
  std::uint64_t touchees = 0;
  if (masques)
    for (std::uint64_t mots = changes; mots != 0; mots &= mots - 1)
      touchees |= q->IndexDuMot[static_cast<std::size_t>(std::countr_zero(mots))];
  // The next index from 1 after i, of the set (taken from it) or of all: false past the last.
  const auto suivant = [masques, q](std::uint64_t& ensemble, std::int32_t& i) __attribute__((always_inline)) {
    if (!masques) return ++i < q->NombreIndex;
    if (ensemble == 0) return false;
    i = std::countr_zero(ensemble);
    ensemble &= ensemble - 1;
    return true;
  };
  std::uint64_t uniques = (q->IndexUniques & ~q->IndexUniquesEnMots) | (q->IndexUniquesEnMots & touchees);
  for (std::int32_t i = 0; suivant(uniques, i);)
    if (q->Index[static_cast<std::size_t>(i)].Unique && doublon(i)) return false;
  DonnerCouche(q);
  std::uint64_t aVoir = q->IndexHorsMots | touchees;
  for (std::int32_t i = 0; suivant(aVoir, i);) deplacer(i);
  CopierArticle(q, b, AdresseEcriture(q, n));
  if (n == q->NumeroCourant && tampon != q->Tampon) CopierArticle(q, b, q->Tampon);
  q->IndexCourant = -1;
  qoEstamper(q);
  qoNoterEcrit(q, n);
  QoStatut = SQ_Aucun;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Creation and destruction


void TypeQo::CreerTable(void*& table, std::int32_t maximum, std::int32_t tailleArticle, std::int32_t nombreIndex,
                        TRoutineCopieArticle copie, TRoutineEffacementArticle effacement) {
  const std::uint32_t taille = (static_cast<std::uint32_t>(std::max(tailleArticle, 0)) + 1) & ~1u;
  void* bloc = ::operator new(TailleEtat + taille, std::align_val_t{alignof(std::max_align_t)});
  std::memset(bloc, 0, TailleEtat + taille);
  auto* q = new (bloc) TypeQo();
  q->RoutineCopie = copie;
  q->RoutineEffacement = effacement;
  q->Taille = taille;
  q->Maximum = maximum == 0 || maximum == -1 ? -1 : maximum;
  // Growth step: at most 256 KiB of records at a time, and never less than one record.
  const std::int64_t m = q->Maximum == -1 ? 1024 : q->Maximum;
  const std::int64_t pas = taille == 0 ? 1024 : std::min<std::int64_t>(std::int64_t{taille} * m, LimitePas) / taille;
  q->Pas = static_cast<std::int32_t>(std::max<std::int64_t>(pas, 1));
  q->NombreIndex = nombreIndex + 1;
  q->IndexCourant = -1;
  q->Index.resize(static_cast<std::size_t>(q->NombreIndex));
  qoEstamper(q);
  q->Tampon = static_cast<std::uint8_t*>(bloc) + TailleEtat;
  table = q->Tampon;
  DeclarerIndex(table, 0, 0, 0);
  QoStatut = SQ_Aucun;
}

void TypeQo::DeclarerIndex(void* table, std::int32_t index, std::int32_t nombreColonnes, std::uint8_t unique) {
  TypeQo* q = Etat(table);
  TDescripteurIndexQo& d = q->Index[static_cast<std::size_t>(index)];
  d.Colonnes.assign(static_cast<std::size_t>(std::max(nombreColonnes, 0)), TDescripteurColonneQo{});
  d.Positions.Liberer();
  d.Positions.Redimensionner(std::size_t{q->CapaciteIndex} * sizeof(std::uint32_t));
  d.Unique = unique != 0;
  d.ColonnesEntieres = false;
  DecrireCles(q, d);
  d.PositionCache = 0;
}

void TypeQo::DeclarerColonneIndex(void* table, std::int32_t index, std::int32_t colonne, const void* champ,
                                  std::uint32_t longueur, TRoutineComparaison comparer) {
  TypeQo* q = Etat(table);
  TDescripteurColonneQo& c = q->Index[static_cast<std::size_t>(index)].Colonnes[static_cast<std::size_t>(colonne - 1)];
  c.Comparer = comparer;
  c.Decalage = static_cast<std::uint32_t>(static_cast<const std::uint8_t*>(champ) - q->Tampon);
  c.Longueur = longueur;
  ChoisirGenre(c);
  TDescripteurIndexQo& d = q->Index[static_cast<std::size_t>(index)];
  d.ColonnesEntieres = !d.Colonnes.empty() && std::all_of(d.Colonnes.begin(), d.Colonnes.end(), Entiere);
  DecrireCles(q, d);
}

void TypeQo::DetruireTable(void*& table) {
  if (table == nullptr) return;
  TypeQo* q = Etat(table);
  while (q->CoucheSauvee != nullptr) Annuler(q);
  q->DebutsEnAttente = 0;
  DetruireJournauxLibres(q);
  LibererArticles(q);
  EffacerTampon(q, q->Tampon);
  q->~TypeQo();
  ::operator delete(static_cast<void*>(q), std::align_val_t{alignof(std::max_align_t)});
  table = nullptr;
}

void TypeQo::CopierTable(const void* source, void*& copie) {
  if (source == nullptr) return;
  const TypeQo* s = Etat(source);
  void* table = nullptr;
  CreerTable(table, s->Maximum, static_cast<std::int32_t>(s->Taille), s->NombreIndex - 1, s->RoutineCopie,
             s->RoutineEffacement);
  TypeQo* q = Etat(table);
  q->Pas = s->Pas;
  q->Index = s->Index;
  q->MotsDesCles = s->MotsDesCles;
  q->IndexEnMasques = s->IndexEnMasques;
  q->IndexHorsMots = s->IndexHorsMots;
  q->IndexUniques = s->IndexUniques;
  q->IndexUniquesEnMots = s->IndexUniquesEnMots;
  q->IndexDuMot = s->IndexDuMot;
  q->CapaciteIndex = s->CapaciteIndex;
  q->Libres.Copier(s->Libres);
  q->Nombre = s->Nombre;
  // Every record that exists, read through the layers of the source: the copy has none.
  const std::uint32_t plusHaut = PlusHautNumero(s);
  AssurerSlots(q, plusHaut);
  for (std::uint32_t n = 1; n <= plusHaut; ++n)
    if (ExisteDans(s, n)) CopierArticle(q, AdresseLecture(s, n), Slot(q, n));
  q->Positions = s->Positions;
  q->IndexCourant = -1;
  Positionner(q, s->NumeroCourant);
  QoStatut = SQ_Aucun;
  copie = table;
}

void TypeQo::Vider(void* table) {
  TypeQo* q = Etat(table);
  DonnerCouche(q);
  if (TJournalQo* j = q->CoucheSauvee) {
    // The content goes aside whole, for a rollback to put back.
    TVidageQo v;
    for (TDescripteurIndexQo& d : q->Index) v.Positions.push_back(std::move(d.Positions));
    v.Libres = q->Libres;
    v.Articles = std::move(q->Articles);
    v.NombreSlots = std::exchange(q->NombreSlots, 0);
    v.Nombre = q->Nombre;
    v.CapaciteIndex = q->CapaciteIndex;
    j->Vidages.push_back(std::move(v));
    j->Entrees.push_back({EQ_Vidage, 0, 0, static_cast<std::uint32_t>(j->Vidages.size() - 1), 0});
  }
  AgrandirIndex(q, 0);
  for (TDescripteurIndexQo& d : q->Index) d.PositionCache = 0;
  LibererArticles(q);
  q->Libres.Vider();
  q->Nombre = 0;
  qoEstamper(q);
  qoToutEcrit(q);
}


void TypeQo::GarderEcrits(void* table, std::uint32_t borne) {
  TypeQo* q = Etat(table);
  if (q->Registre != nullptr) return;
  q->Registre = std::make_unique<TRegistreEcritsQo>();
  q->Registre->Depuis = q->Estampille;
  q->Registre->Borne = std::max<std::uint32_t>(borne, 2);
  // Its room taken at once: a change never allocates (the record never holds more).
  q->Registre->Ecrits.reserve(q->Registre->Borne);
}

bool TypeQo::EcritsDepuis(const void* table, std::uint64_t estampille, std::span<const TEcritQo>& ecrits) {
  ecrits = {};
  if (table == nullptr) return false;
  const TRegistreEcritsQo* r = Etat(table)->Registre.get();
  if (r == nullptr || estampille < r->Depuis) return false;
  // The stamps ascend: the changes after estampille are the last entries, most often a few or
  // none. They are found from the end, by steps doubling back until an entry at or before
  // estampille, then by halves between it and the last step: a cost of the changes' number,
  // not of the record's length.
  const TEcritQo* e = r->Ecrits.data();
  std::size_t fin = r->Ecrits.size();
  std::size_t pas = 1;
  while (pas <= fin && e[fin - pas].Estampille > estampille) {
    fin -= pas;
    pas *= 2;
  }
  const std::size_t bas = pas <= fin ? fin - pas + 1 : 0;
  const TEcritQo* debut = std::upper_bound(e + bas, e + fin, estampille,
                                           [](std::uint64_t s, const TEcritQo& x) { return s < x.Estampille; });
  ecrits = std::span<const TEcritQo>(debut, e + r->Ecrits.size());
  return true;
}

std::uint32_t TypeQo::TailleArticle(const void* table) { return table != nullptr ? Etat(table)->Taille : 0; }

std::uint32_t TypeQo::NombreArticles(const void* table) {
  return table != nullptr ? Etat(table)->Nombre : 0;
}

// ---------------------------------------------------------------------------------------
// Access by number

bool TypeQo::Existe(const void* table, std::uint32_t numero) { return ExisteDans(Etat(table), numero); }

bool TypeQo::LireArticle(const void* table, std::uint32_t numero, void* tampon) {
  const TypeQo* q = Etat(table);
  if (ExisteDans(q, numero)) {
    CopierArticle(q, AdresseLecture(q, numero), tampon);
    return true;
  }
  EffacerTampon(q, tampon);
  return false;
}


bool TypeQo::AllerA(void* table, std::uint32_t numero) {
  TypeQo* q = Etat(table);
  q->IndexCourant = -1;
  Positionner(q, numero);
  return q->NumeroCourant != 0;
}

bool TypeQo::AllerASiDifferent(void* table, std::uint32_t numero) {
  // Already current (no current record and 0 included): nothing changes, status untouched.
  if (Etat(table)->NumeroCourant == numero) return true;
  return AllerA(table, numero);
}

bool TypeQo::Relire(void* table) { return AllerA(table, Etat(table)->NumeroCourant); }

std::uint32_t TypeQo::ArticleCourant(const void* table) { return Etat(table)->NumeroCourant; }

// ---------------------------------------------------------------------------------------
// Access by position

bool TypeQo::AllerAPosition(void* table, std::int32_t index, std::uint32_t position) {
  TypeQo* q = Etat(table);
  q->IndexCourant = index;
  std::uint32_t n = 0;
  TDescripteurIndexQo& d = q->Index[static_cast<std::size_t>(index)];
  if (position >= 1 && position <= q->Nombre) {
    q->PositionActuelle = position;
    d.PositionCache = position;
    n = NumeroA(q, index, position);
  } else {
    q->PositionActuelle = 0;
    d.PositionCache = 0;
  }
  Positionner(q, n);
  return q->NumeroCourant != 0;
}

std::uint32_t TypeQo::Chercher(void* table, std::int32_t index) {
  TypeQo* q = Etat(table);
  const std::uint32_t p = Rechercher(q, index, q->Tampon, 0, false, false);
  AllerAPosition(table, index, p);
  return p;
}

bool TypeQo::Premier(void* table, std::int32_t index) { return AllerAPosition(table, index, 1); }

bool TypeQo::Dernier(void* table, std::int32_t index) {
  return AllerAPosition(table, index, Etat(table)->Nombre);
}

bool TypeQo::Suivant(void* table, std::int32_t index) { return AllerAPosition(table, index, PositionCourante(table, index) + 1); }

bool TypeQo::Precedent(void* table, std::int32_t index) {
  const std::uint32_t p = PositionCourante(table, index);
  if (p == 0) return Dernier(table, index);
  return AllerAPosition(table, index, p - 1);
}

std::uint32_t TypeQo::PositionCourante(void* table, std::int32_t index) {
  TypeQo* q = Etat(table);
  if (index != q->IndexCourant) {
    const std::uint32_t n = q->NumeroCourant;
    q->PositionActuelle = ExisteDans(q, n) ? Rechercher(q, index, AdresseLecture(q, n), n, true, false) : 0;
    q->IndexCourant = index;
  }
  return q->PositionActuelle;
}

std::uint32_t TypeQo::PositionDeArticle(void* table, std::uint32_t numero, std::int32_t index) {
  TypeQo* q = Etat(table);
  if (index < 0 || index >= q->NombreIndex || !ExisteDans(q, numero)) return 0;
  return Rechercher(q, index, AdresseLecture(q, numero), numero, true, false);
}

std::uint32_t TypeQo::ArticleALaPosition(const void* table, std::uint32_t position, std::int32_t index) {
  const TypeQo* q = Etat(table);
  if (index < 0 || index >= q->NombreIndex || position < 1 || position > q->Nombre) return 0;
  return NumeroA(q, index, position);
}

bool TypeQo::NumerosSelonPremiereColonne(const void* table, std::int32_t index, std::uint32_t decalage,
                                         std::uint32_t valeur, std::vector<std::uint32_t>& numeros) {
  numeros.clear();
  const TypeQo* q = Etat(table);
  if (index < 0 || index >= q->NombreIndex) return false;
  const TDescripteurIndexQo& d = q->Index[static_cast<std::size_t>(index)];
  if (d.Colonnes.empty()) return false;
  const TDescripteurColonneQo& c = d.Colonnes[0];
  if (c.Genre != TGenreColonneQo::Cardinal || c.Longueur != 4 || c.Decalage != decalage) return false;
  // The index orders its records by the first column's ordered value first: those holding the
  // value stand together, from the first position whose value is not below it.
  const std::uint32_t cherchee = valeur ^ c.Masque;
  const auto valeurA = [&](std::uint32_t p) { return ValeurOrdonnee(c, AdresseLecture(q, NumeroA(q, index, p))); };
  std::uint32_t bas = 1, haut = q->Nombre + 1;
  while (bas < haut) {
    const std::uint32_t milieu = bas + (haut - bas) / 2;
    if (valeurA(milieu) < cherchee) bas = milieu + 1;
    else haut = milieu;
  }
  for (std::uint32_t p = bas; p <= q->Nombre && valeurA(p) == cherchee; ++p) numeros.push_back(NumeroA(q, index, p));
  return true;
}

std::uint32_t TypeQo::LireALaPosition(const void* table, std::int32_t index, std::uint32_t position, void* tampon) {
  const TypeQo* q = Etat(table);
  if (position < 1 || position > q->Nombre) {
    EffacerTampon(q, tampon);
    return 0;
  }
  const std::uint32_t n = NumeroA(q, index, position);
  return LireArticle(table, n, tampon) ? n : 0;
}

void TypeQo::ConvertirEnPositions(TypeTableauIndices& ensemble, void* table, std::int32_t index) {
  if (table == nullptr || ensemble.Nombre() == 0) return;
  TypeTableauIndices positions;
  positions.Initialiser();
  for (std::uint32_t i = 1; i <= ensemble.Nombre(); ++i)
    if (AllerA(table, ensemble.Element(i))) positions.AjouterALaFin(PositionCourante(table, index));
  ensemble = std::move(positions);
}

// ---------------------------------------------------------------------------------------
// Changes

bool TypeQo::AjouterArticle(void* table) {
  TypeQo* q = Etat(table);
  const std::uint32_t n = Inserer(q, q->Tampon);
  if (n == 0) return false;
  q->NumeroCourant = n;
  return true;
}

std::uint32_t TypeQo::AjouterDepuisTampon(void* table, const void* tampon) { return Inserer(Etat(table), tampon); }

bool TypeQo::Modifier(void* table, std::uint32_t numero, const void* tampon) { return brevanor::Modifier(Etat(table), numero, tampon); }

bool TypeQo::EcrireCourant(void* table) {
  TypeQo* q = Etat(table);
  return brevanor::Modifier(q, q->NumeroCourant, q->Tampon);
}

namespace {

// The indexes whose key reads one of the four bytes from decalage; false when one of them is
// unique or a transaction layer is open on the table (the levels opened on the thread begin
// it first, as a change would).
bool qoColonneNumerotable(TypeQo* q, std::uint32_t decalage, std::vector<std::int32_t>& touches) {
  if (decalage + 4 > q->Taille) return false;
  for (std::int32_t i = 1; i < q->NombreIndex; ++i) {
    const TDescripteurIndexQo& d = q->Index[static_cast<std::size_t>(i)];
    const bool lit = std::any_of(d.Colonnes.begin(), d.Colonnes.end(), [&](const TDescripteurColonneQo& c) {
      return c.Decalage < decalage + 4 && decalage < c.Decalage + c.Longueur;
    });
    if (!lit) continue;
    if (d.Unique) return false;
    touches.push_back(i);
  }
  DonnerCouche(q);
  return q->CoucheSauvee == nullptr;
}

}  // namespace

bool ColonneNumerotableQo(void* table, std::uint32_t decalage) {
  std::vector<std::int32_t> touches;
  return qoColonneNumerotable(TypeQo::Etat(table), decalage, touches);
}

bool NumeroterColonneQo(void* table, std::int32_t parcours, std::uint32_t decalage, std::uint32_t debut,
                        std::uint32_t pas) {
  TypeQo* q = TypeQo::Etat(table);
  std::vector<std::int32_t> touches;
  if (parcours < 0 || parcours >= q->NombreIndex || !qoColonneNumerotable(q, decalage, touches)) return false;
  const std::uint32_t nombre = q->Nombre;
  const std::vector<std::uint32_t> ordre(Positions(q, parcours), Positions(q, parcours) + nombre);
  std::uint32_t valeur = debut;
  bool change = false;
  for (std::uint32_t n : ordre) {
    std::uint8_t* article = AdresseEcriture(q, n) + decalage;
    change = change || std::memcmp(article, &valeur, 4) != 0;
    std::memcpy(article, &valeur, 4);
    valeur += pas;
  }
  // Each index in the order of its keys, then of the numbers, as its changes leave it (as it
  // was when no value changed, or when it is in that order already).
  for (std::int32_t i : touches) {
    if (!change) break;
    TDescripteurIndexQo& d = q->Index[static_cast<std::size_t>(i)];
    std::uint32_t* positions = d.Tableau();
    const auto avant = [&](std::uint32_t a, std::uint32_t b) {
      const int sens = ComparerCles(d, AdresseLecture(q, a), AdresseLecture(q, b));
      return sens != 0 ? sens < 0 : a < b;
    };
    if (std::is_sorted(positions, positions + nombre, avant)) continue;
    std::sort(positions, positions + nombre, avant);
    d.PositionCache = 0;
  }
  if (q->NumeroCourant != 0 && ExisteDans(q, q->NumeroCourant))
    CopierArticle(q, AdresseLecture(q, q->NumeroCourant), q->Tampon);
  q->IndexCourant = -1;
  qoEstamper(q);
  if (TRegistreEcritsQo* r = q->Registre.get(); r != nullptr && nombre > r->Borne)
    qoToutEcrit(q);
  else
    for (std::uint32_t n : ordre) qoNoterEcrit(q, n);
  QoStatut = SQ_Aucun;
  return true;
}

bool TypeQo::Supprimer(void* table, std::uint32_t numero) { return brevanor::Supprimer(Etat(table), numero); }

bool TypeQo::SupprimerCourant(void* table) {
  TypeQo* q = Etat(table);
  return brevanor::Supprimer(q, q->NumeroCourant);
}

// ---------------------------------------------------------------------------------------
// Position stack

void TypeQo::EmpilerPosition(void* table) {
  if (table == nullptr) return;
  TypeQo* q = Etat(table);
  q->Positions.push_back(q->NumeroCourant);
}

bool TypeQo::DepilerPosition(void* table) {
  if (table == nullptr) return false;
  TypeQo* q = Etat(table);
  if (q->Positions.empty()) return false;
  const std::uint32_t numero = q->Positions.back();
  q->Positions.pop_back();
  q->IndexCourant = -1;
  Positionner(q, numero);
  return q->NumeroCourant != 0;
}

// ---------------------------------------------------------------------------------------
// Cursors

void TypeQo::OuvrirCurseur(TypeCurseurQo& curseur, void* table, std::int32_t index, const void* cle) {
  TypeQo* q = Etat(table);
  curseur.Table = table;
  curseur.Index = index;
  curseur.Position = Rechercher(q, index, static_cast<const std::uint8_t*>(cle), 0, false, false);
  curseur.Numero = curseur.Position >= 1 && curseur.Position <= q->Nombre ? NumeroA(q, index, curseur.Position) : 0;
  curseur.Etat = 0;
}

void TypeQo::OuvrirCurseurAuDebut(TypeCurseurQo& curseur, void* table, std::int32_t index) {
  TypeQo* q = Etat(table);
  curseur.Table = table;
  curseur.Index = index;
  curseur.Position = 1;
  curseur.Numero = q->Nombre > 0 ? NumeroA(q, index, 1) : 0;
  curseur.Etat = 0;
}

bool TypeQo::CurseurSuivant(TypeCurseurQo& curseur) {
  TypeQo* q = Etat(curseur.Table);
  const std::uint32_t na = q->Nombre;
  switch (curseur.Etat) {
    case 0:
      if (ExisteDans(q, curseur.Numero)) {
        curseur.Etat = 1;
        return true;
      }
      curseur.Numero = 0;
      break;
    case 1: {
      if (na == 0) {
        curseur.Numero = 0;
        break;
      }
      std::uint32_t p;
      if (curseur.Position >= 1 && curseur.Position <= na && NumeroA(q, curseur.Index, curseur.Position) == curseur.Numero) {
        p = curseur.Position;
      } else {
        // Records came or went: find where the cursor's record stands (or stood).
        const std::uint8_t* article = AdresseLecture(q, curseur.Numero);
        if (article == nullptr) {
          curseur.Numero = 0;
          break;
        }
        p = Rechercher(q, curseur.Index, article, curseur.Numero, true, true);
        if (p < curseur.Position) {
          curseur.Numero = 0;
          break;
        }
      }
      if (p < na) {
        curseur.Position = p + 1;
        curseur.Numero = NumeroA(q, curseur.Index, curseur.Position);
      } else {
        curseur.Numero = 0;
      }
      break;
    }
    default:
      curseur.Numero = 0;
      break;
  }
  if (curseur.Numero == 0) {
    curseur.Etat = 2;
    return false;
  }
  return true;
}

bool TypeQo::CurseurLire(TypeCurseurQo& curseur, void* tampon) {
  if (!CurseurSuivant(curseur)) return false;
  LireArticle(curseur.Table, curseur.Numero, tampon);
  return true;
}

bool TypeQo::CurseurArticle(TypeCurseurQo& curseur, const void*& article) {
  if (!CurseurSuivant(curseur)) {
    article = nullptr;
    return false;
  }
  article = AdresseLecture(Etat(curseur.Table), curseur.Numero);
  return true;
}

bool TypeQo::CurseurModifier(TypeCurseurQo& curseur, const void* tampon) {
  if (curseur.Etat == 2) return false;
  TypeQo* q = Etat(curseur.Table);
  if (curseur.Index != 0) {
    const std::uint8_t* article = ExisteDans(q, curseur.Numero) ? AdresseLecture(q, curseur.Numero) : nullptr;
    if (article == nullptr ||
        ComparerCles(q->Index[static_cast<std::size_t>(curseur.Index)], article, static_cast<const std::uint8_t*>(tampon)) != 0)
      return false;
  }
  return brevanor::Modifier(q, curseur.Numero, tampon);
}

std::uint32_t TypeQo::CurseurPosition(const TypeCurseurQo& curseur, std::int32_t index) {
  return PositionDeArticle(curseur.Table, curseur.Numero, index);
}

// ---------------------------------------------------------------------------------------
// Walks

namespace {

template <class Routine, class Filtre>
bool Parcourir(void* table, std::int32_t index, Routine&& routine, Filtre&& filtre, bool avecFiltre, bool garderPosition) {
  if (table == nullptr) return false;
  if (garderPosition) TypeQo::EmpilerPosition(table);
  std::vector<std::uint32_t> numeros;
  numeros.reserve(TypeQo::NombreArticles(table));
  TypeQo::Premier(table, index);
  while (QoStatut > SQ_Aucun) {
    if (!avecFiltre || filtre()) numeros.push_back(TypeQo::ArticleCourant(table));
    TypeQo::Suivant(table, index);
  }
  bool resultat = false;
  for (std::uint32_t n : numeros) {
    if (TypeQo::AllerA(table, n) && (!avecFiltre || filtre())) resultat = routine();
    if (resultat) break;
  }
  if (garderPosition) TypeQo::DepilerPosition(table);
  return resultat;
}

}  // namespace

bool TypeQo::PourChaque(void* table, std::int32_t index, TRoutineVisiteQo routine, void* argument, TRoutineVisiteQo filtre,
                        void* argumentFiltre, bool garderPosition) {
  return Parcourir(
      table, index, [&] { return routine(argument); }, [&] { return filtre(argumentFiltre); }, filtre != nullptr,
      garderPosition);
}

bool TypeQo::ChercherAvecFiltre(void* table, std::int32_t index, void* argument, const TMethodeVisiteQo& routine,
                                const TMethodeVisiteQo& filtre, void* argumentFiltre, bool garderPosition) {
  return Parcourir(
      table, index, [&] { return routine(argument); }, [&] { return filtre(argumentFiltre); }, static_cast<bool>(filtre),
      garderPosition);
}

bool ToujoursVrai(void*) { return true; }

bool CompterUn(void* argument) {
  ++*static_cast<std::int32_t*>(argument);
  return false;
}

// ---------------------------------------------------------------------------------------
// Transactions

TTransactionQo TypeQo::DebuterTransaction(void* table) {
  ++Etat(table)->DebutsEnAttente;
  return table;
}

namespace {
// The tables the cells hold, in the cells' order, four cells a step (a base holds about a
// hundred, most of them holding a table), the step's four tables read before any is handed on:
// quatre takes a step's four tables when none is nil; un takes each table of a step with an
// empty cell (that cell passed over) and of the cells after the last step. The callers write
// nothing that is a cell, so the tables read are those each cell holds when its turn comes.
template <typename Quatre, typename Un>
void qoParcourirCellules(std::span<void** const> cellules, Quatre&& quatre, Un&& un) {
  void** const* cellule = cellules.data();
  void** const* const finDesPas = cellule + (cellules.size() & ~std::size_t{3});
  for (; cellule != finDesPas; cellule += 4) {
    void* const t0 = *cellule[0];
    void* const t1 = *cellule[1];
    void* const t2 = *cellule[2];
    void* const t3 = *cellule[3];
    if (t0 != nullptr && t1 != nullptr && t2 != nullptr && t3 != nullptr) {
      quatre(t0, t1, t2, t3);
    } else {
      for (void* t : {t0, t1, t2, t3})
        if (t != nullptr) un(t);
    }
  }
  for (void** const* const fin = cellules.data() + cellules.size(); cellule != fin; ++cellule)
    if (void* t = **cellule; t != nullptr) un(t);
}
}  // namespace

std::size_t DebuterTransactionsQo(std::span<void** const> cellules, TTransactionQo* couches) {
  TTransactionQo* couche = couches;
  // A begin writes a table's count and the room of the layers: four tables begun at once.
  qoParcourirCellules(
      cellules,
      [&couche](void* t0, void* t1, void* t2, void* t3) {
        couche[0] = TypeQo::DebuterTransaction(t0);
        couche[1] = TypeQo::DebuterTransaction(t1);
        couche[2] = TypeQo::DebuterTransaction(t2);
        couche[3] = TypeQo::DebuterTransaction(t3);
        couche += 4;
      },
      [&couche](void* table) { *couche++ = TypeQo::DebuterTransaction(table); });
  return static_cast<std::size_t>(couche - couches);
}

void TypeQo::ValiderTransaction(TTransactionQo& transaction) {
  if (transaction == nullptr) return;
  Valider(Etat(transaction));
  transaction = nullptr;
}

void TypeQo::ValiderTransactions(std::span<TTransactionQo> transactions) {
  for (TTransactionQo& transaction : transactions) ValiderTransaction(transaction);
}

void TypeQo::AnnulerTransaction(TTransactionQo& transaction) {
  if (transaction == nullptr) return;
  Annuler(Etat(transaction));
  transaction = nullptr;
}

namespace {
// Most tables of a layer opened on many were not written since their begin: a pending begin is
// only taken off; a table written ends its layer (Valider or Annuler).
template <void (*Finir)(TypeQo*), bool DepuisLaFin>
void finirCouches(std::span<const TTransactionQo> couches, std::size_t& finies) {
  const std::size_t nombre = couches.size();
  const TTransactionQo* const premiere = couches.data();
  const auto couche = [premiere, nombre](std::size_t i) { return premiere[DepuisLaFin ? nombre - 1 - i : i]; };
  // The table's pending begin taken off, when it has one (nothing there can raise).
  const auto oterDebut = [](TTransactionQo c) {
    std::uint32_t& debuts = TypeQo::Etat(c)->DebutsEnAttente;
    if (debuts == 0) return false;
    --debuts;
    return true;
  };
  const std::size_t limite = nombre >= 4 ? nombre - 3 : 0;  // a step of four starts below it
  std::size_t i = 0;
  try {
    while (i < nombre) {
      // Four layers a step while each has a pending begin; the first without one stops the
      // step there, is ended alone (the table's begin count, read again, is still nought), and
      // the walk goes on after it. Each layer is ended once, in the walk's order.
      while (i < limite) {
        if (!oterDebut(couche(i))) break;
        if (!oterDebut(couche(i + 1))) {
          i += 1;
          break;
        }
        if (!oterDebut(couche(i + 2))) {
          i += 2;
          break;
        }
        if (!oterDebut(couche(i + 3))) {
          i += 3;
          break;
        }
        i += 4;
      }
      if (i == nombre) break;
      if (!oterDebut(couche(i))) Finir(TypeQo::Etat(couche(i)));
      ++i;
    }
  } catch (...) {
    finies = i;
    throw;
  }
  finies = i;
}
}  // namespace

void ValiderTransactionsQo(std::span<const TTransactionQo> couches, std::size_t& finies) {
  finirCouches<&Valider, false>(couches, finies);
}

void AnnulerTransactionsQo(std::span<const TTransactionQo> couches, std::size_t& finies) {
  finirCouches<&Annuler, true>(couches, finies);
}

namespace {
// A cell of the run holds another table than the one kept for it (nil for an empty cell). The
// cells are only read, eight a step, their differences gathered without a test a cell and
// tested once a step (a step that finds one ends the walk).
bool qoCellulesChangees(void** const* cellules, void* const* tenues, std::size_t nombre) {
  const auto ecart = [cellules, tenues](std::size_t i) {
    return reinterpret_cast<std::uintptr_t>(*cellules[i]) ^ reinterpret_cast<std::uintptr_t>(tenues[i]);
  };
  std::size_t i = 0;
  for (const std::size_t finDesPas = nombre & ~std::size_t{7}; i != finDesPas; i += 8)
    if ((ecart(i) | ecart(i + 1) | ecart(i + 2) | ecart(i + 3) | ecart(i + 4) | ecart(i + 5) | ecart(i + 6) |
         ecart(i + 7)) != 0)
      return true;
  std::uintptr_t difference = 0;
  for (; i != nombre; ++i) difference |= ecart(i);
  return difference != 0;
}
}  // namespace

void TNiveauCouchesQo::Ouvrir(std::span<void** const> cellules) {
  Fermer();
  // The room keeps, from the last opening, the table each cell held (nil for an empty one) and
  // the tables covered. A level opened again over cells that each hold the same table as then,
  // the most frequent, covers the same tables in the same order: it only compares the cells
  // with the tables kept and writes nothing. Otherwise the cells are read again (nothing
  // between the two walks writes a cell) and both lists written.
  const std::size_t nombreCellules = cellules.size();
  if (nombreCellules != TenuesParCellule.size() ||
      qoCellulesChangees(cellules.data(), TenuesParCellule.data(), nombreCellules)) {
    TenuesParCellule.resize(nombreCellules);
    if (Couvertes.size() < nombreCellules) Couvertes.resize(nombreCellules);
    void** const debut = Couvertes.data();
    void** couverte = debut;
    for (std::size_t i = 0; i != nombreCellules; ++i) {
      void* const table = *cellules[i];
      TenuesParCellule[i] = table;
      if (table != nullptr) *couverte++ = table;
    }
    std::vector<void*> triees(debut, couverte);
    std::sort(triees.begin(), triees.end());
    Doublons = std::adjacent_find(triees.begin(), triees.end()) != triees.end();
    Indice = 0;
    NombreCouvertes = static_cast<std::uint32_t>(couverte - debut);
  }
  Debutees_.clear();
  Numero = ++qoNumeroNiveaux;
  Precedent = qoDernierNiveau;
  if (Precedent != nullptr) Precedent->Suivant = this;
  qoDernierNiveau = this;
}

bool TNiveauCouchesQo::Couvre(const void* table) const {
  return table != nullptr && Numero != 0 &&
         std::find(Couvertes.data(), Couvertes.data() + NombreCouvertes, table) != Couvertes.data() + NombreCouvertes;
}

void TNiveauCouchesQo::Fermer() {
  if (Numero == 0) return;
  if (Suivant != nullptr)
    Suivant->Precedent = Precedent;
  else
    qoDernierNiveau = Precedent;
  if (Precedent != nullptr) Precedent->Suivant = Suivant;
  Precedent = Suivant = nullptr;
  Numero = 0;
  Debutees_.clear();
}

// One begin for each cell that held the table, kept in the cells' order. Without a table held
// by two cells, the table is looked for first where the last one begun stood.
void TNiveauCouchesQo::Debuter(void* table) {
  void* const* const couvertes = Couvertes.data();
  const auto debuter = [this, table](std::uint32_t i) {
    const std::pair<std::uint32_t, void*> couche{i, table};
    Debutees_.insert(std::upper_bound(Debutees_.begin(), Debutees_.end(), couche,
                                      [](const auto& a, const auto& b) { return a.first < b.first; }),
                     couche);
    ++TypeQo::Etat(table)->DebutsEnAttente;
  };
  if (!Doublons) {
    if (Indice >= NombreCouvertes || couvertes[Indice] != table) {
      void* const* const trouvee = std::find(couvertes, couvertes + NombreCouvertes, table);
      if (trouvee == couvertes + NombreCouvertes) return;
      Indice = static_cast<std::uint32_t>(trouvee - couvertes);
    }
    debuter(Indice);
    return;
  }
  for (std::uint32_t i = 0; i < NombreCouvertes; ++i)
    if (couvertes[i] == table) debuter(i);
}

void TNiveauCouchesQo::DebuterParesseusement(void* table, std::uint64_t& niveauVu) {
  // The levels opened after the table's last change are the last ones of the chain.
  for (TNiveauCouchesQo* n = qoDernierNiveau; n != nullptr && n->Numero > niveauVu; n = n->Precedent) n->Debuter(table);
  niveauVu = qoNumeroNiveaux;
}

template <bool DepuisLaFin>
void TNiveauCouchesQo::Finir() {
  while (!Debutees_.empty()) {
    // Taken off the list once ended: a raise leaves the list to those not ended.
    if (DepuisLaFin) {
      TTransactionQo couche = Debutees_.back().second;
      TypeQo::AnnulerTransaction(couche);
      Debutees_.pop_back();
    } else {
      TTransactionQo couche = Debutees_.front().second;
      TypeQo::ValiderTransaction(couche);
      Debutees_.erase(Debutees_.begin());
    }
  }
  Fermer();
}

void TNiveauCouchesQo::Valider() { Finir<false>(); }

void TNiveauCouchesQo::Annuler() { Finir<true>(); }

}  // namespace brevanor
