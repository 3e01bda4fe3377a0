/*
 * Keeps the records of one network table in an in-memory table and carries them to and from a file
 * body, journaled commands and notifications. Wire bytes pass through Tampon and the routines in
 * Proc; the in-memory side works on the table's current-record buffer, so most methods save and
 * restore the current position around their work. Local changes run a hook, change the table,
 * journal, then run a second hook. IdentMax, PlacesLibres and NumerosTravail are kept in step by
 * these paths. Header methods must run before the matching body methods, which rely on the count
 * they leave.
 */
#include "netbase/NetQo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

#include "containers/ArraysValeurs.h"
#include "core/objects/Format.h"
#include "core/services/QoNumerotation.h"
#include "kernel/TableauIndices.h"
#include "kernel/Traduire.h"
#include "netbase/ControleBase.h"
#include "netbase/FichierBase.h"
#include "netbase/FormatBase.h"
#include "netbase/NetBase.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TNetQo, TCustomNetTable)
BV_DEFINIR_CLASSE(TOptionsVerificationArticle, TOptionsVerification)
BV_DEFINIR_CLASSE(TVerificationArticle, TCustomVerifiable)
BV_DEFINIR_CLASSE(TInfoNetQo, TInfoCustomNetTable)
BV_DEFINIR_CLASSE(TOptionsVerificationTable, TOptionsVerificationArticle)

namespace {

// A table without a base or without a control object counts as not interrupted, so its loops run
// to the end.
bool netQoLectureInterrompue(TNetBase* base) {
  return base != nullptr && base->Controle() != nullptr && base->Controle()->LectureInterrompue();
}

// Builds the value from little-endian bytes whatever the host's order: 01 02 00 00 gives 1 + 2 *
// 256 = 513. The last byte is widened to unsigned before its shift, because a byte of 0x80 or more
// would otherwise reach the sign bit of an int.
std::uint32_t netQoLireU32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Pushes the record table's position for a scope, popped also when an exception passes.
class TNetQoPositionGardee {
 public:
  explicit TNetQoPositionGardee(TNetQo* t) : Table(t) { Table->EmpilerPosition(); }
  ~TNetQoPositionGardee() { Table->DepilerPosition(); }
  // Copying is deleted because each copy would pop in its destructor, and one push would then be
  // popped twice.
  TNetQoPositionGardee(const TNetQoPositionGardee&) = delete;
  TNetQoPositionGardee& operator=(const TNetQoPositionGardee&) = delete;

 private:
  TNetQo* Table;
};

// Reads the body's header (highest ident, count) and checks the count against the body's
// size, or the bytes left when the size is not known. False when it does not fit.
bool netQoLireEntete(TNetFormatter* f, std::uint32_t tailleArticle, std::uint32_t& identMax, std::uint32_t& nombre) {
  // Both outputs are filled before the size test, so a caller that gets false must not use them.
  std::uint8_t o[8] = {};
  const std::int64_t debut = f->GetPosition();
  if (f->GetFlux()->Lire(o, 8) != 8) return false;
  identMax = netQoLireU32(o);
  nombre = netQoLireU32(o + 4);
  // The product is taken in 64 bits: 300,000,000 records of 20 bytes would wrap in 32 bits and
  // could pass the test below.
  const std::int64_t corps = static_cast<std::int64_t>(nombre) * tailleArticle;
  // With a known end the match must be exact: 3 records of 20 bytes need 8 + 60 = 68 bytes from
  // the header's start. Without one, the records only have to fit in what is left, and other data
  // may follow them.
  if (f->FinDonnee >= 0) return 8 + corps == f->FinDonnee - debut;
  return corps <= f->GetTaille() - f->GetPosition();
}

std::string netQoTraduit(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// A copy of a table's current-record buffer: on the stack for the usual record sizes.
class TCopieTamponNetQo {
 public:
  // Copies the buffer as it stands, with field values not yet stored. Records over 4096 bytes go
  // to the heap vector, and data() makes its choice by the same size test, so the two must stay
  // alike.
  explicit TCopieTamponNetQo(void* table) : taille_(TypeQo::TailleArticle(table)) {
    const std::uint8_t* tampon = TypeQo::Etat(table)->Tampon;
    if (taille_ > pile_.size()) tas_.resize(taille_);
    std::memcpy(data(), tampon, taille_);
  }
  std::uint8_t* data() { return taille_ > pile_.size() ? tas_.data() : pile_.data(); }

 private:
  std::size_t taille_;
  std::array<std::uint8_t, 4096> pile_;
  std::vector<std::uint8_t> tas_;
};

// Reads the ident in the current-record buffer, so the caller must have moved to a record first.
bool netQoCourantTemporaire(void* table) { return TNetQo::EstIdentTemporaire(TNetQo::IdentDe(TypeQo::Etat(table)->Tampon)); }

// The number of temporary records of the table (its position is kept).
std::uint32_t netQoCompterTemporaires(TNetQo& t) {
  void* table = t.Curseur();
  if (table == nullptr) return 0;
  TNetQoPositionGardee garde(&t);
  std::uint32_t n = 0;
  for (bool ok = TypeQo::Premier(table, 0); ok; ok = TypeQo::Suivant(table, 0))
    if (netQoCourantTemporaire(table)) ++n;
  return n;
}

// The current record's wire form at the stream position, through the base's write
// adjustment (on a copy: memory is left as it is); with noterPosition, that position is kept
// as the record's.
TResultat* netQoEcrireArticle(TNetQo& t, TNetFormatter* f, std::vector<std::uint8_t>& tampon, bool noterPosition) {
  // Cleared first so that bytes the conversion does not set are written as zero instead of keeping
  // those of the record before. VerifierDonnee clears its buffer the same way before it compares.
  std::fill(tampon.begin(), tampon.end(), 0);
  void* table = t.Curseur();
  std::uint8_t* memoire = TypeQo::Etat(table)->Tampon;
  TNetBase* base = t.GetBase();
  std::optional<TCopieTamponNetQo> copie;
  // The adjustment works on the copy and the copy alone is serialised, so the file gets the
  // adjusted values while the table keeps its own.
  if (base != nullptr && base->AjustementEcriture()) {
    copie.emplace(table);
    base->AjustementEcriture()(t, TypeQo::ArticleCourant(table), copie->data());
  }
  // A conversion error does not stop the write: the error is returned and the record still takes
  // its place, which keeps the number of places equal to the count in the header.
  TErreur* e = t.SerialiserArticle(copie ? copie->data() : memoire, tampon.data(), 1);
  if (noterPosition) {
    // Must come before the write, while the stream still stands at the start of this record's
    // place.
    TNetQo::FixerPosition(memoire, static_cast<std::int32_t>(f->GetPosition()));
    (void)TypeQo::EcrireCourant(table);  // only the position changed: no key can refuse it
  }
  const std::uint32_t taille = t.GetTailleArticle();
  if (f->GetFlux()->Ecrire(tampon.data(), taille) != taille) throw EExceptionEcritureFichier(nullptr);
  return e;
}

}  // namespace

// Vide is the wire image of an empty place, one record long and all 0xFF. LireArticle and
// VerifierDonnee compare each place they read with it.
TNetQo::TNetQo(TNetBase* base, std::string extension, std::string nom, std::uint32_t tailleReseau,
               const TRoutinesNetQo& routines, bool identsAutomatiques)
    : TCustomNetTable(base, std::move(extension), std::move(nom), tailleReseau),
      Proc(routines),
      IdentsAutomatiques(identsAutomatiques),
      Vide(tailleReseau, 0xFF) {}

TNetQo::~TNetQo() = default;

void TNetQo::Construire() {
  TCustomNetTable::Construire();
  if (Base != nullptr) {
    // The cell belongs to the base and holds the table's cursor under this name. The methods here
    // replace the table by writing through the cell.
    Cellule = Base->CelluleTable(Nom);
    Base->StructureModifiee();
  }
  // The structure is declared only when the cell is still empty, so a table already present there
  // keeps its records. The result of the declaration is dropped.
  if (Cellule != nullptr && *Cellule == nullptr) Liberer(DeclarerStructure());
}

void TNetQo::AvantDestruction() {
  if (TableSauvee != nullptr) TypeQo::DetruireTable(TableSauvee);
  Verificateurs.reset();
  Selection.reset();
  TCustomNetTable::AvantDestruction();
}

std::uint32_t TNetQo::NombreArticles() const { return Curseur() != nullptr ? TypeQo::NombreArticles(Curseur()) : 0; }

// Null both when there is no table and when no record is current, so a caller can test the pointer
// alone.
std::uint8_t* TNetQo::TamponCourant() const {
  void* t = Curseur();
  if (t == nullptr || TypeQo::ArticleCourant(t) == 0) return nullptr;
  return TypeQo::Etat(t)->Tampon;
}

// A record in memory starts with its file position in bytes 0 to 3 and its ident in bytes 4 to 7,
// both in the host's byte order. The four accessors copy with memcpy, so the address needs no
// alignment.
std::int32_t TNetQo::PositionDe(const void* memoire) {
  std::int32_t p = 0;
  std::memcpy(&p, memoire, 4);
  return p;
}
std::uint32_t TNetQo::IdentDe(const void* memoire) {
  std::uint32_t i = 0;
  std::memcpy(&i, static_cast<const std::uint8_t*>(memoire) + 4, 4);
  return i;
}
void TNetQo::FixerPosition(void* memoire, std::int32_t position) { std::memcpy(memoire, &position, 4); }
void TNetQo::FixerIdent(void* memoire, std::uint32_t ident) {
  std::memcpy(static_cast<std::uint8_t*>(memoire) + 4, &ident, 4);
}

TResultat* TNetQo::DeclarerStructure() {
  // The old table goes first, so declaring again starts from an empty cell and from IdentMax 0. A
  // table with no declaration routine ends up with no structure and no error.
  LibererStructure();
  return Proc.Declaration != nullptr ? Proc.Declaration(this) : nullptr;
}

void TNetQo::LibererStructure() {
  if (Cellule != nullptr && *Cellule != nullptr) {
    // The routine runs before the table is destroyed, while it can still reach the records.
    if (Proc.Liberation != nullptr) Proc.Liberation(this);
    TypeQo::DetruireTable(*Cellule);
  }
  // Idents start again from 1 for the next automatic creation.
  IdentMax = 0;
}

void TNetQo::Initialiser() {
  if (Proc.Initialisation != nullptr) Proc.Initialisation(this);
}

TErreur* TNetQo::DeserialiserArticle(const void* reseau, void* memoire, std::int32_t drapeau) {
  if (Proc.ConvertionNetQoToQo == nullptr)
    return brevanor::Creer<TErreur>("TNetQo.DeserialiserArticle : ProcConvertionNetQoToQo non assigné");
  // The routine only answers true or false; a false becomes an error that names the table. The
  // flag is handed on as it is, and DrapeauLectureFichier tells the routine that the bytes come
  // from a file or a replay.
  if (!Proc.ConvertionNetQoToQo(this, reseau, memoire, drapeau))
    return brevanor::Creer<TErreur>(Formater("TNetQo.DeserialiserArticle : %s : erreur de conversion", {Nom}));
  return nullptr;
}

TErreur* TNetQo::SerialiserArticle(const void* memoire, void* reseau, std::int32_t drapeau) {
  if (Proc.ConvertionQoToNetQo == nullptr)
    return brevanor::Creer<TErreur>(Formater("%s %s", {Nom, "TNetQo.SerialiserArticle : ProcConvertionQoToNetQo non assigné"}));
  if (!Proc.ConvertionQoToNetQo(this, memoire, reseau, drapeau))
    return brevanor::Creer<TErreur>(Formater("TNetQo.SerialiserArticle : %s : erreur de conversion", {Nom}));
  return nullptr;
}

// ---------------------------------------------------------------------------
// The body in a file

TResultat* TNetQo::LireEnteteDonnee(TNetFormatter* f) {
  // Set to zero first so that, after a refused header, LireDonnee reads no record. The table is
  // emptied only once the header has passed, so a bad header leaves the present records in place.
  NombreAnnonce = 0;
  std::uint32_t identMax = 0, nombre = 0;
  if (!netQoLireEntete(f, TailleArticle, identMax, nombre))
    return brevanor::Creer<TErreur>(Formater("LireDonnee %s : Erreur chargement", {Nom}));
  if (Curseur() != nullptr) TypeQo::Vider(Curseur());
  IdentMax = identMax;
  NombreAnnonce = nombre;
  return nullptr;
}

TResultat* TNetQo::LireDonnee(TNetFormatter* f) {
  // The list of free places describes one body only; LireArticle fills it again as it meets the
  // empty places.
  PlacesLibres.Vider();
  TResultat* erreurs = nullptr;
  const std::string entete = Formater("LireDonnee %s : Erreur chargement", {Nom});
  // An error on one record is gathered and the next record is read all the same. An interruption
  // is seen only between two records, so those read so far stay in the table.
  for (std::uint32_t i = 0; i < NombreAnnonce && !netQoLectureInterrompue(Base); ++i)
    TErreur::AjouterA(LireArticle(f), erreurs, entete);
  return erreurs;
}

TResultat* TNetQo::LireArticle(TNetFormatter* f) {
  const std::string entete = Formater("LireArticle %s : Erreur de convertion", {Nom});
  try {
    // Taken before the read, because it is the start of the place that becomes the record's
    // position.
    const std::int64_t position = f->GetPosition();
    if (f->GetFlux()->Lire(Tampon.data(), TailleArticle) != TailleArticle) return nullptr;
    // An all 0xFF place holds no record. Its position is remembered as free and the read counts as
    // a success, so such places are included in the announced count.
    if (std::equal(Tampon.begin(), Tampon.end(), Vide.begin())) {
      PlacesLibres.Inserer(static_cast<std::uint32_t>(position));
      return nullptr;
    }
    void* table = Curseur();
    if (table == nullptr) return brevanor::Creer<TErreur>(Formater("LireArticle %s : Erreur de création", {Nom}));
    std::uint8_t* memoire = TypeQo::Etat(table)->Tampon;
    // The buffer may still hold the record read before; clearing it keeps old values out of fields
    // the conversion leaves alone.
    std::memset(memoire, 0, TypeQo::TailleArticle(table));
    TResultat* erreurs = nullptr;
    if (TErreur* e = DeserialiserArticle(Tampon.data(), memoire, DrapeauLectureFichier)) {
      TErreur::AjouterA(e, erreurs, entete);
      return erreurs;
    }
    const std::uint32_t ident = IdentDe(memoire);
    // Zero is kept to mean no record, as in NumeroDIdentDe, so a record with that ident could not
    // be told from an absent one.
    if (ident == 0) {
      TErreur::AjouterA(brevanor::Creer<TErreur>(Formater("LireArticle %s : Ident = 0", {Nom})), erreurs, entete);
      return erreurs;
    }
    // The header's highest ident is only a starting value: a record read with a higher one raises
    // it, so the next automatic ident does not repeat it.
    IdentMax = std::max(IdentMax, ident);
    // Set after the conversion, which writes to the same buffer, and before the insertion, so that
    // the record is indexed under its real place.
    FixerPosition(memoire, static_cast<std::int32_t>(position));
    if (!TypeQo::AjouterArticle(table)) {
      TErreur::AjouterA(brevanor::Creer<TErreur>(Formater("LireArticle %s : Erreur de création", {Nom})), erreurs, entete);
      TypeQo::AllerA(table, 0);
      return erreurs;
    }
    // Runs once the record is in the table, and receives both its wire bytes and the table.
    if (Proc.ApresLectureArticle != nullptr)
      TErreur::AjouterA(Proc.ApresLectureArticle(this, Tampon.data(), table), erreurs, entete);
    return erreurs;
  } catch (const std::exception& e) {
    // An exception becomes an error of this record alone, so the loop in LireDonnee goes on with
    // the next one.
    return brevanor::Creer<TErreur>(e.what());
  }
}

TArrayOfNumero* TNetQo::GetSelection() {
  // Created at first use, so callers get a list even when nothing has been selected.
  if (!Selection) Selection = CreerPossede<TArrayOfNumero>();
  return Selection.get();
}

TResultat* TNetQo::EcrireEnteteDonnee(TNetFormatter* f) {
  // Kept for EcrireDonnee, which uses it to choose how positions are set. With 10 records of which
  // 2 are temporary, the header announces 8.
  TemporairesEcartes = netQoCompterTemporaires(*this);
  NombreAnnonce = NombreArticles() - TemporairesEcartes;
  if (GetEnvoiPartiel()) {
    // Only the selected records that exist.
    NombreAnnonce = 0;
    TNetQoPositionGardee garde(this);
    // The same test as in EcrireDonnee: an ident that is missing or temporary is not counted, and
    // one selected twice is counted twice. If one test changes, the other must follow, or the
    // final count check there fails.
    for (std::int32_t i = 0; i < GetSelection()->NombreElements(); ++i)
      if (AllerAIdent(GetSelection()->ElementDeRang(i)) && !netQoCourantTemporaire(Curseur())) ++NombreAnnonce;
  }
  // Highest ident, then count, 4 bytes each: the 8 bytes that netQoLireEntete takes back.
  if (f->EcrireCardinal(IdentMax) != 4 || f->EcrireCardinal(NombreAnnonce) != 4)
    throw EExceptionEcritureFichier(nullptr);
  return nullptr;
}

TResultat* TNetQo::EcrireArticle(TNetFormatter* f) { return netQoEcrireArticle(*this, f, Tampon, true); }

// Needs EcrireEnteteDonnee to have run just before, with no change to the table or the selection
// in between, since it relies on NombreAnnonce and TemporairesEcartes.
TResultat* TNetQo::EcrireDonnee(TNetFormatter* f) {
  void* table = Curseur();
  if (table == nullptr) return nullptr;
  TResultat* erreurs = nullptr;
  const std::string entete = Formater("Erreur écriture données de la table %s", {Nom});
  std::uint32_t ecrits = 0;
  const bool partiel = GetEnvoiPartiel();
  {
    TNetQoPositionGardee garde(this);
    if (partiel) {
      for (std::int32_t i = 0; i < GetSelection()->NombreElements(); ++i) {
        if (!AllerAIdent(GetSelection()->ElementDeRang(i)) || netQoCourantTemporaire(table)) continue;
        // In a partial write each record gets its new position as it is written, since the
        // selection may follow any order.
        TErreur::AjouterA(EcrireArticle(f), erreurs, entete);
        ++ecrits;
      }
    } else {
      // Every record is written in number order, each at the next place: their new positions
      // are set together once they are written (a record moved in the position index one by
      // one costs a shift of the records between its old and new places, which after records
      // were added or a table before grew is most of the table for each), unless the table
      // cannot take them so or temporary records, left out, stand between them (then each
      // as it is written; a temporary record keeps its position).
      const std::int64_t debut = f->GetPosition();
      const bool ensemble = TemporairesEcartes == 0 && ColonneNumerotableQo(table, 0);
      for (bool ok = TypeQo::Premier(table, 0); ok; ok = TypeQo::Suivant(table, 0)) {
        if (TemporairesEcartes != 0 && netQoCourantTemporaire(table)) continue;
        TErreur::AjouterA(netQoEcrireArticle(*this, f, Tampon, !ensemble), erreurs, entete);
        ++ecrits;
      }
      // Numbers the records in the order they were written: with a body starting at 100 and
      // records of 20 bytes they get 100, 120, 140. The start must be the position noted before
      // the first write.
      if (ensemble && !NumeroterColonneQo(table, 0, 0, static_cast<std::uint32_t>(debut), TailleArticle))
        throw EExceptionEcritureFichier(erreurs);
    }
  }
  // The header is already in the stream with its count, so a body of another length could not be
  // read back. It is refused by an exception and not by a returned error.
  if (ecrits != NombreAnnonce) throw EExceptionEcritureFichier(erreurs);
  // A full write puts the records side by side and leaves no empty place. A partial one does not
  // describe the whole table, so the list is kept.
  if (!partiel) PlacesLibres.Vider();
  return erreurs;
}

TResultat* TNetQo::VerifierEntete(TNetFormatter* f) {
  std::uint32_t identMax = 0;
  if (!netQoLireEntete(f, TailleArticle, identMax, NombreAnnonce)) {
    // The header reader may already have stored the refused count here; zero keeps VerifierDonnee
    // from looping on it.
    NombreAnnonce = 0;
    return brevanor::Creer<TErreur>(Formater("%s.VerifierEntete : Fin de fichier atteinte prématurément", {NomClasse()}));
  }
  return nullptr;
}

// Compares the file body with the table, place by place, without changing the records. It uses the
// count left by VerifierEntete and stops at the first difference.
TResultat* TNetQo::VerifierDonnee(TNetFormatter* f) {
  void* table = Curseur();
  // Starts with the number of every record in the table and loses each one matched in the file.
  // What remains at the end is in memory but was not found in the file.
  std::set<std::uint32_t> places;
  for (std::uint32_t n = 1; table != nullptr && n <= TypeQo::NombreArticles(table); ++n)
    places.insert(TypeQo::ArticleALaPosition(table, n, 0));
  std::vector<std::uint8_t> memoireReseau(TailleArticle);
  std::string message;
  std::int64_t position = 0;
  {
    TNetQoPositionGardee garde(this);
    for (std::uint32_t i = 0; i < NombreAnnonce && message.empty() && !netQoLectureInterrompue(Base); ++i) {
      position = f->GetPosition();
      // A short read ends the loop without a message; records not reached are still in the set,
      // and the test after the loop reports them.
      if (f->GetFlux()->Lire(Tampon.data(), TailleArticle) != TailleArticle) break;
      const bool vide = std::equal(Tampon.begin(), Tampon.end(), Vide.begin());
      // The link between file and memory is the position: the table must have a record there
      // exactly when the place is not empty.
      const bool enMemoire = AllerAPosition(static_cast<std::uint32_t>(position));
      if (vide) {
        if (enMemoire) message = "L'article n'existe plus dans le fichier";
        continue;
      }
      if (!enMemoire) {
        message = "L'article n'existe plus en mémoire";
        continue;
      }
      // Serialised into a cleared buffer, as when writing, so bytes the conversion leaves alone
      // compare as zero.
      std::fill(memoireReseau.begin(), memoireReseau.end(), 0);
      if (TErreur* e = SerialiserArticle(TypeQo::Etat(table)->Tampon, memoireReseau.data(), 1)) {
        Liberer(e);
        message = "SerialiserArticle en défaut";
      } else if (memoireReseau != Tampon) {
        message = "Articles différents";
      }
      places.erase(TypeQo::ArticleCourant(table));
    }
  }
  if (!message.empty()) {
    auto* e = brevanor::Creer<TErreur>(message);
    e->AjouterResultat(brevanor::Creer<TErreur>(Formater("Donnee = %s; Position = %s", {Nom, std::to_string(position)})));
    return e;
  }
  if (!places.empty()) return brevanor::Creer<TErreur>("PB nombre articles");
  return nullptr;
}

TResultat* TNetQo::FaireApresChargementFichier() {
  TResultat* r = TCustomNetTable::FaireApresChargementFichier();
  // The routine answers true for a failure, unlike the conversion routines, which answer true for
  // a success. It is asked only when the inherited step reported nothing.
  if (r == nullptr && Proc.VerificationApresChargement != nullptr && Proc.VerificationApresChargement(this))
    return brevanor::Creer<TErreur>(Formater("TNetQo.FaireApresChargementFichier : %s : erreur", {Extension}));
  return r;
}

TResultat* TNetQo::AvantApplication(const void* reseau, void* curseur, std::int32_t genre) {
  TResultat* r = TCustomNetTable::AvantApplication(reseau, curseur, genre);
  // The inherited step goes first and its result wins: the table's own routine is called only when
  // that step returned nothing. The three methods that follow keep the same rule, the journal ones
  // with 0 for nothing.
  if (r == nullptr && Proc.AvantModification != nullptr) r = Proc.AvantModification(this, reseau, curseur, genre);
  return r;
}

TResultat* TNetQo::ApresApplication(const void* reseau, void* curseur, std::int32_t genre) {
  TResultat* r = TCustomNetTable::ApresApplication(reseau, curseur, genre);
  if (r == nullptr && Proc.ApresModification != nullptr) r = Proc.ApresModification(this, reseau, curseur, genre);
  return r;
}

std::int32_t TNetQo::AvantJournal(std::int32_t genre) {
  std::int32_t r = TCustomNetTable::AvantJournal(genre);
  if (r == 0 && Proc.AvantEcriture != nullptr) r = Proc.AvantEcriture(this, genre, 0);
  return r;
}

std::int32_t TNetQo::ApresJournal(std::int32_t genre) {
  std::int32_t r = TCustomNetTable::ApresJournal(genre);
  if (r == 0 && Proc.ApresEcriture != nullptr) r = Proc.ApresEcriture(this, genre, 0);
  return r;
}

void TNetQo::Reinitialiser() {
  TCustomNetTable::Reinitialiser();
  IndexFusion = 0;
  // With no work list, the next verification starts again from every record of the table.
  NumerosTravail.reset();
  Verificateurs.reset();
}

// Applies a journaled command to memory alone: nothing here writes to the journal, so replaying a
// command does not add another one.
TResultat* TNetQo::AppliquerCommande(TCommandeModification* commande) {
  auto* c = dynamic_cast<TCommandeModificationArticle*>(commande);
  void* table = Curseur();
  // The conversion reads a whole wire record, so an article of any other size is refused before it
  // is touched.
  if (c == nullptr || table == nullptr || c->GetArticle().size() != TailleArticle)
    return brevanor::Creer<TErreur>(Formater("%s.AppliquerCommande : commande inapplicable", {Nom}));
  const std::uint32_t genre = c->GetGenre();
  const void* reseau = c->GetArticle().data();
  TNetQoPositionGardee garde(this);
  if (genre != MA_Creation && !AllerAIdent(c->GetIdent()))
    return brevanor::Creer<TErreur>(Formater("%s : l'article d'ident %d n'existe pas", {Nom, c->GetIdent()}));
  // A result from this step refuses the command, and it comes before any change, so the table is
  // left as it was.
  if (TResultat* r = AvantApplication(reseau, table, static_cast<std::int32_t>(genre))) return r;
  TResultat* erreur = nullptr;
  std::uint8_t* memoire = TypeQo::Etat(table)->Tampon;
  if (genre == MA_Suppression) {
    if (!TypeQo::Supprimer(table, TypeQo::ArticleCourant(table))) erreur = brevanor::Creer<TErreur>("TNetQo.Detruire impossible");
  } else {
    // Number and position are noted before the buffer is cleared, since clearing wipes the
    // position stored in its first 4 bytes. A created record starts at position 0.
    const std::uint32_t numero = TypeQo::ArticleCourant(table);
    const std::int32_t position = genre == MA_Creation ? 0 : PositionDe(memoire);
    std::memset(memoire, 0, TypeQo::TailleArticle(table));
    erreur = DeserialiserArticle(reseau, memoire, c->EstRejouee() ? DrapeauLectureFichier : 0);
    if (erreur == nullptr) {
      FixerPosition(memoire, position);
      const std::uint32_t ident = IdentDe(memoire);
      if (ident == 0)
        erreur = brevanor::Creer<TErreur>(Formater("LireArticle %s : Ident = 0", {Nom}));
      else if (genre == MA_Creation ? !TypeQo::AjouterArticle(table) : !TypeQo::Modifier(table, numero, memoire))
        erreur = brevanor::Creer<TErreur>(genre == MA_Creation ? "TNetQo.Creer impossible" : "TNetQo.Modifier impossible");
      else
        IdentMax = std::max(IdentMax, ident);
    }
  }
  // Called even after a failure, so each accepted AvantApplication is matched by one
  // ApresApplication. The error of the change itself takes precedence over this result, which is
  // then freed.
  TResultat* apres = ApresApplication(reseau, table, static_cast<std::int32_t>(genre));
  if (erreur == nullptr) return apres;
  Liberer(apres);
  return erreur;
}

// ---------------------------------------------------------------------------
// Changes

void TNetQo::EcrireArticleDansFichier(std::int32_t genre, std::uint32_t numero) {
  // Shared by every local change. The record must exist in the table at this point, because the
  // hooks and the journal command work from the current record; that is why a deletion calls it
  // before removing the record.
  void* table = Curseur();
  if (table == nullptr) return;
  TNetQoPositionGardee garde(this);
  TypeQo::AllerA(table, numero);
  // The list exists only once a verification has built it; until then nothing need be noted, since
  // the first one takes the whole table.
  if (NumerosTravail) {
    auto& n = *NumerosTravail;
    // Removing before adding keeps each number in the list once, at its end. From {3, 5},
    // modifying 3 gives {5, 3}, and deleting 5 then leaves {3}.
    n.erase(std::remove(n.begin(), n.end(), numero), n.end());
    if (genre != 2) n.push_back(numero);
  }
  (void)AvantJournal(genre);  // the hooks' answers do not stop a change already made
  TNetControleBase* controle = Base != nullptr ? Base->Controle() : nullptr;
  if (controle != nullptr && controle->GetEcritureImmediate() && Fichier != nullptr) {
    auto commande = CreerPossede<TCommandeModificationArticle>(this, static_cast<std::uint32_t>(genre));
    // A record that cannot take its wire form is not journaled: its replay would fail.
    TErreur* e = commande->GetErreurConversion().empty()
                     ? Fichier->EcrireCommande(commande.get())
                     : brevanor::Creer<TErreur>(commande->GetErreurConversion());
    // An empty text stands for success, so the message of an earlier failure is wiped by the next
    // good write.
    controle->SetDernierResultat(e != nullptr ? e->Message() : std::string());
    // Listeners hear only of commands that are in the journal.
    if (e == nullptr) Notifier(EvenementsNetDonnee().CommandeEcrite, commande.get());
    Liberer(e);
  }
  (void)ApresJournal(genre);  // as before the journal: the change is made
}

TErreur* TNetQo::Creer(void* tampon, std::uint32_t& numero) {
  numero = 0;
  void* table = Curseur();
  if (table == nullptr) return brevanor::Creer<TErreur>("TNetQo.Creer impossible");
  // Written into the caller's own buffer, and before the hook, so that both see the final ident.
  if (IdentsAutomatiques) FixerIdent(tampon, IdentMax + 1);
  AvantModificationArticle(0, 0, tampon);
  // A refused insertion leaves IdentMax alone, so the same automatic ident is used at the next
  // attempt.
  numero = TypeQo::AjouterDepuisTampon(table, tampon);
  if (numero == 0) return brevanor::Creer<TErreur>("TNetQo.Creer impossible");
  // Rises by at least one for each creation, even when the caller chose a lower ident: from 10,
  // ident 7 gives 11 and ident 20 gives 20.
  IdentMax = std::max(IdentMax + 1, IdentDe(tampon));
  EcrireArticleDansFichier(0, numero);
  if (Base != nullptr) Base->OuvrirSession();
  ApresModificationArticle(0, numero);
  return nullptr;
}

TErreur* TNetQo::Modifier(std::uint32_t numero, const void* tampon) {
  void* table = Curseur();
  // This hook runs before the checks, so it can be called for a change that is then refused;
  // ApresModificationArticle is reached only after a success.
  AvantModificationArticle(1, numero, tampon);
  if (table == nullptr || !TypeQo::Modifier(table, numero, tampon)) return brevanor::Creer<TErreur>("TNetQo.Modifier impossible");
  EcrireArticleDansFichier(1, numero);
  if (Base != nullptr) Base->OuvrirSession();
  ApresModificationArticle(1, numero);
  return nullptr;
}

TErreur* TNetQo::Detruire(std::uint32_t numero) {
  void* table = Curseur();
  AvantModificationArticle(2, numero, nullptr);
  // Tested before the journal is written, because the entry goes out ahead of the removal and must
  // not announce the deletion of an absent record.
  if (table == nullptr || !TypeQo::Existe(table, numero)) return brevanor::Creer<TErreur>("TNetQo.Detruire impossible");
  // Journaled while the record still exists, so that the entry carries it.
  EcrireArticleDansFichier(2, numero);
  if (!TypeQo::Supprimer(table, numero)) return brevanor::Creer<TErreur>("TNetQo.Detruire impossible");
  if (Base != nullptr) Base->OuvrirSession();
  ApresModificationArticle(2, numero);
  return nullptr;
}

TErreur* TNetQo::CreerArticleCourant() {
  void* table = Curseur();
  if (table == nullptr) return brevanor::Creer<TErreur>("TNetQo.Creer impossible");
  // The new values sit in the current-record buffer. They are copied out before the buffer is read
  // again, so the record that was current gets its stored values back and is not taken for the new
  // one.
  TCopieTamponNetQo copie(table);
  TypeQo::Relire(table);
  std::uint32_t numero = 0;
  TErreur* e = Creer(copie.data(), numero);
  // On success the new record becomes the current one; after a refusal the position stays where it
  // was.
  if (numero != 0) TypeQo::AllerA(table, numero);
  return e;
}

TErreur* TNetQo::ModifierArticleCourant() {
  void* table = Curseur();
  if (table == nullptr) return brevanor::Creer<TErreur>("TNetQo.Modifier impossible");
  TCopieTamponNetQo copie(table);
  const std::uint32_t numero = TypeQo::ArticleCourant(table);
  TypeQo::Relire(table);
  TErreur* e = Modifier(numero, copie.data());
  // Reads the stored record once more so that the buffer shows what the table holds. After a
  // refusal the caller's edits are therefore gone from it.
  TypeQo::Relire(table);
  return e;
}

TErreur* TNetQo::SupprimerArticleCourant() {
  void* table = Curseur();
  // Without a table the number passed is 0, and Detruire answers with its usual error.
  return Detruire(table != nullptr ? TypeQo::ArticleCourant(table) : 0);
}

TErreur* TNetQo::AttribuerIdent(bool stocker) {
  void* table = Curseur();
  if (table == nullptr) return brevanor::Creer<TErreur>("TNetQo.Modifier impossible");
  FixerIdent(TypeQo::Etat(table)->Tampon, IdentMax + 1);
  if (!stocker) {
    // The ident is only in the buffer but is already counted as used: from 41 the record gets 42,
    // and the next one 43, even if this record is never stored.
    ++IdentMax;
    return nullptr;
  }
  if (!TypeQo::EcrireCourant(table)) return brevanor::Creer<TErreur>("TNetQo.Modifier impossible");
  // Counted only once the table has accepted the record, then journaled as a modification. A
  // refusal leaves the number free for the next call.
  ++IdentMax;
  EcrireArticleDansFichier(1, TypeQo::ArticleCourant(table));
  return nullptr;
}

// ---------------------------------------------------------------------------
// Names of a record

bool TNetQo::AllerAPosition(std::uint32_t position) {
  // False when the table has no search routine as well as when no record is there. AllerAIdent
  // follows the same rule, and both leave the record found as the current one.
  return Proc.AllerAPosition != nullptr && Curseur() != nullptr && Proc.AllerAPosition(this, position);
}
bool TNetQo::AllerAIdent(std::uint32_t ident) {
  return Proc.AllerAIdent != nullptr && Curseur() != nullptr && Proc.AllerAIdent(this, ident);
}
void TNetQo::EmpilerPosition() { TypeQo::EmpilerPosition(Curseur()); }
void TNetQo::DepilerPosition() {
  if (Curseur() != nullptr) (void)TypeQo::DepilerPosition(Curseur());  // an empty stack leaves no record current
}

// This and the lookups below move the table to find their answer, and the guard puts the caller's
// position back. On false the output is left untouched, so callers must initialise it.
bool TNetQo::PositionDIdent(std::uint32_t ident, std::uint32_t& position) {
  TNetQoPositionGardee garde(this);
  if (!AllerAIdent(ident)) return false;
  position = static_cast<std::uint32_t>(PositionDe(TypeQo::Etat(Curseur())->Tampon));
  return true;
}
bool TNetQo::IdentDePosition(std::uint32_t position, std::uint32_t& ident) {
  TNetQoPositionGardee garde(this);
  if (!AllerAPosition(position)) return false;
  ident = IdentDe(TypeQo::Etat(Curseur())->Tampon);
  return true;
}
bool TNetQo::IdentDeNumero(std::uint32_t numero, std::uint32_t& ident) {
  // Tested here because the cursor goes straight to TypeQo::AllerA; the lookups by ident or
  // position get this test from the method they call.
  if (Curseur() == nullptr) return false;
  TNetQoPositionGardee garde(this);
  if (!TypeQo::AllerA(Curseur(), numero)) return false;
  ident = IdentDe(TypeQo::Etat(Curseur())->Tampon);
  return true;
}
bool TNetQo::NumeroDIdent(std::uint32_t ident, std::uint32_t& numero) {
  TNetQoPositionGardee garde(this);
  if (!AllerAIdent(ident)) return false;
  numero = TypeQo::ArticleCourant(Curseur());
  return true;
}
std::uint32_t TNetQo::NumeroDIdentDe(TNetQo* table, std::uint32_t ident) {
  std::uint32_t numero = 0;
  // Ident 0 means no record and is answered by 0 without a search, as are a null table and an
  // unknown ident.
  return table != nullptr && ident != 0 && table->NumeroDIdent(ident, numero) ? numero : 0;
}
std::uint32_t TNetQo::IdentDeNumeroDe(TNetQo* table, std::uint32_t numero) {
  std::uint32_t ident = 0;
  return table != nullptr && table->IdentDeNumero(numero, ident) ? ident : 0;
}
bool TNetQo::NumeroDePositionArticle(std::uint32_t position, std::uint32_t& numero) {
  TNetQoPositionGardee garde(this);
  if (!AllerAPosition(position)) return false;
  numero = TypeQo::ArticleCourant(Curseur());
  return true;
}
bool TNetQo::PositionDeNumeroArticle(std::uint32_t numero, std::uint32_t& position) {
  if (Curseur() == nullptr) return false;
  TNetQoPositionGardee garde(this);
  if (!TypeQo::AllerA(Curseur(), numero)) return false;
  position = static_cast<std::uint32_t>(PositionDe(TypeQo::Etat(Curseur())->Tampon));
  return true;
}

bool TNetQo::NumerosDIdents(const TArrayOfNumero& idents, TArrayOfNumero*& numeros) {
  // The caller receives a new array even when the answer is false, and a pointer it held before is
  // overwritten without being freed.
  numeros = brevanor::Creer<TArrayOfNumero>();
  bool tous = true;
  for (std::int32_t i = 0; i < idents.NombreElements(); ++i) {
    std::uint32_t n = 0;
    if (NumeroDIdent(idents.ElementDeRang(i), n))
      numeros->Ajouter(n);
    else
      tous = false;
  }
  return tous;
}

bool TNetQo::IdentsDeNumerosArticles(const TArrayOfNumero& numeros, TArrayOfNumero*& idents) {
  idents = brevanor::Creer<TArrayOfNumero>();
  bool tous = true;
  for (std::int32_t i = 0; i < numeros.NombreElements(); ++i) {
    std::uint32_t id = 0;
    if (IdentDeNumero(numeros.ElementDeRang(i), id))
      idents->Ajouter(id);
    else
      tous = false;
  }
  return tous;
}

namespace {

// Values that cannot be converted are dropped without a sign, so a shorter result is the only
// trace. The input must not be a view of the output vector, which is emptied before the input is
// read.
template <typename F>
void netQoConvertir(std::span<const std::uint32_t> depuis, std::vector<std::uint32_t>& vers, F convertir) {
  vers.clear();
  for (std::uint32_t v : depuis) {
    std::uint32_t r = 0;
    if (convertir(v, r)) vers.push_back(r);
  }
}

// The same conversion into a new sorted table, handed to the caller. Two inputs that give the same
// value are both kept.
template <typename F>
TTableauIndices* netQoConvertirTries(std::span<const std::uint32_t> depuis, F convertir) {
  auto* tries = Creer<TTableauIndices>(16);
  for (std::uint32_t v : depuis) {
    std::uint32_t r = 0;
    if (convertir(v, r)) tries->InsererAvecDoublon(r);
  }
  return tries;
}

}  // namespace

void TNetQo::NumerosDePositions(std::span<const std::uint32_t> positions, std::vector<std::uint32_t>& numeros) {
  netQoConvertir(positions, numeros, [this](std::uint32_t p, std::uint32_t& n) { return NumeroDePositionArticle(p, n); });
}
void TNetQo::PositionsDeNumeros(std::span<const std::uint32_t> numeros, std::vector<std::uint32_t>& positions) {
  netQoConvertir(numeros, positions, [this](std::uint32_t n, std::uint32_t& p) { return PositionDeNumeroArticle(n, p); });
}
void TNetQo::NumerosDIdentsTableau(std::span<const std::uint32_t> idents, std::vector<std::uint32_t>& numeros) {
  netQoConvertir(idents, numeros, [this](std::uint32_t i, std::uint32_t& n) { return NumeroDIdent(i, n); });
}
void TNetQo::IdentsDeNumeros(std::span<const std::uint32_t> numeros, std::vector<std::uint32_t>& idents) {
  netQoConvertir(numeros, idents, [this](std::uint32_t n, std::uint32_t& i) { return IdentDeNumero(n, i); });
}
TTableauIndices* TNetQo::NumerosDIdentsTries(std::span<const std::uint32_t> idents) {
  return netQoConvertirTries(idents, [this](std::uint32_t i, std::uint32_t& n) { return NumeroDIdent(i, n); });
}
TTableauIndices* TNetQo::IdentsDeNumerosTries(std::span<const std::uint32_t> numeros) {
  return netQoConvertirTries(numeros, [this](std::uint32_t n, std::uint32_t& i) { return IdentDeNumero(n, i); });
}

TResultat* TNetQo::FusionnerTableGenre1(TNetParametresFusion* parametres) {
  void* table = Curseur();
  // With no table or no destination there is nothing to merge, and the result gathered so far is
  // returned as it is.
  if (table == nullptr || parametres->TableDestination == nullptr) return parametres->Resultat;
  TNetQoPositionGardee garde(this);
  for (bool ok = TypeQo::Premier(table, IndexFusion); ok; ok = TypeQo::Suivant(table, IndexFusion)) {
    AjouterErreurFusion(parametres, parametres->TableDestination->FusionnerArticle(table, parametres));
    // The destination receives this table and may have altered the current buffer, so the record
    // is read again before the walk moves on.
    TypeQo::Relire(table);
  }
  return parametres->Resultat;
}

// ---------------------------------------------------------------------------
// Save points

void TNetQo::SauverTable() {
  TCustomNetTable::SauverTable();
  // There is one save point at a time: a new one replaces the last.
  if (TableSauvee != nullptr) TypeQo::DetruireTable(TableSauvee);
  TypeQo::CopierTable(Curseur(), TableSauvee);
}

TErreur* TNetQo::RestaurerTable(bool garder) {
  if (TErreur* e = TCustomNetTable::RestaurerTable(garder)) return e;
  // Without a save point the call succeeds and changes nothing.
  if (TableSauvee == nullptr || Cellule == nullptr) return nullptr;
  if (*Cellule != nullptr) TypeQo::DetruireTable(*Cellule);
  if (garder) {
    // A copy is put back, so the same save point can be restored again.
    TypeQo::CopierTable(TableSauvee, *Cellule);
  } else {
    *Cellule = TableSauvee;
    // The saved table now lives in the base's cell. Forgetting it here prevents a later save or
    // AvantDestruction from destroying the table in use.
    TableSauvee = nullptr;
  }
  return nullptr;
}

TErreur* TNetQo::LibererTableSauvee() {
  if (TErreur* e = TCustomNetTable::LibererTableSauvee()) return e;
  if (TableSauvee != nullptr) TypeQo::DetruireTable(TableSauvee);
  return nullptr;
}

// ---------------------------------------------------------------------------
// Verification

void TNetQo::AjouterVerificateur(TVerificationArticle* verificateur) {
  if (!Verificateurs) Verificateurs = CreerPossede<TCustomVerifiable>(true);
  Verificateurs->Ajouter(verificateur);
}

TErreur* TNetQo::Verifier(TOptionsVerification* options) { return VerifierPar(Verificateurs.get(), options); }

TErreur* TNetQo::VerifierAvec(TOptionsVerification* options, TCustomVerifiable* verificateurs) {
  return VerifierPar(verificateurs, options);
}

TErreur* TNetQo::VerifierPar(TCustomVerifiable* verificateurs, TOptionsVerification* options) {
  void* table = Curseur();
  if (options == nullptr || table == nullptr || verificateurs == nullptr || !verificateurs->GetVerificationActive())
    return nullptr;
  const TypeVerification mode = options->GetType();
  // The verifiers' options for this mode are crossed with those asked for; with none in common the
  // records are not visited at all.
  if ((verificateurs->Options(mode) & options->GetOptions()) == 0) return nullptr;
  auto etat = CreerPossede<TOptionsVerificationTable>(this, mode, options->GetOptions());
  etat->SetArret(options->GetArret());
  // No list means that no partial verification has set a starting point, so every record is taken.
  if (!NumerosTravail) {
    NumerosTravail.emplace();
    for (bool ok = TypeQo::Premier(table, 0); ok; ok = TypeQo::Suivant(table, 0))
      NumerosTravail->push_back(TypeQo::ArticleCourant(table));
  }
  // A copy is walked because a check that corrects a record can come back through
  // EcrireArticleDansFichier, which removes and adds numbers in the list itself.
  const std::vector<std::uint32_t> numeros = *NumerosTravail;
  bool enErreur = false;
  const bool arretDemande = options->GetArret();
  bool arret = arretDemande;
  for (std::uint32_t numero : numeros) {
    if (arretDemande) break;
    // A record removed since the list was made, perhaps by a check in this very loop, is passed
    // over.
    if (!TypeQo::AllerA(table, numero)) continue;
    // A check that sets the stop flag ends the checks of its record; the table's next records
    // are checked all the same, and the caller gets the flag at the end.
    etat->SetArret(false);
    for (std::int32_t i = 0; i < verificateurs->Nombre() && !etat->GetArret(); ++i) {
      if (TErreur* e = verificateurs->Enfant(i)->Verifier(etat.get())) {
        etat->Texte += "\r\n" + e->Message();
        enErreur = true;
        Liberer(e);
      }
    }
    // Remembered across records, because the flag is cleared again before the next one.
    arret = arret || etat->GetArret();
  }
  options->SetArret(arret);
  // After a global pass the list is dropped, so the next pass takes the whole table. After a
  // partial one it stays, empty: if records 7 and 12 then change, the next pass checks only those
  // two.
  if (mode == OV_Globale)
    NumerosTravail.reset();
  else if (mode == OV_Partielle)
    NumerosTravail->clear();
  if (!enErreur) return nullptr;
  return brevanor::Creer<TErreur>(Formater("Erreur Verification Articles : %s", {Nom}) + etat->Texte);
}

// ---------------------------------------------------------------------------
// Declaration information

TInfoCustomNetTable* TNetQo::CreerInfos() { return brevanor::Creer<TInfoNetQo>(); }

void TNetQo::SauverInfos(TInfoCustomNetTable* info) {
  TCustomNetTable::SauverInfos(info);
  // Information of another class is accepted and simply lacks these two values, so only the
  // inherited part is then saved or restored.
  if (auto* i = dynamic_cast<TInfoNetQo*>(info)) {
    i->IdentsAutomatiques = IdentsAutomatiques;
    i->IdentMax = IdentMax;
  }
}

void TNetQo::RestaurerInfos(TInfoCustomNetTable* info) {
  TCustomNetTable::RestaurerInfos(info);
  if (auto* i = dynamic_cast<TInfoNetQo*>(info)) {
    IdentsAutomatiques = i->IdentsAutomatiques;
    // Restored so that automatic idents go on from the saved value and do not restart from 1.
    IdentMax = i->IdentMax;
  }
}

// ---------------------------------------------------------------------------
// Record notifications

TResultat* TNetQo::AppliquerNotification(std::span<const std::uint8_t> notification) {
  // Applies a change announced by a notification to the table in memory, without journaling it.
  // Unlike AppliquerCommande, it finds the record by its position in the file and not by its
  // ident.
  if (TResultat* r = TCustomNetTable::AppliquerNotification(notification)) return r;
  TNotificationArticle n;
  (void)TNotificationArticle::Lire(notification, n);  // checked by the inherited step
  void* table = Curseur();
  if (table == nullptr) return brevanor::Creer<TErreur>(Formater("%s.AppliquerNotification : notification invalide", {Nom}));
  TNetQoPositionGardee garde(this);
  if (n.Genre != MA_Creation && !AllerAPosition(n.Position))
    return brevanor::Creer<TErreur>(netQoTraduit("netmodifImpo") + "\r\n " + netQoTraduit("netmodifF") + " " + Nom + "'\r\n" +
                                    netQoTraduit("netmodifL"));
  const std::int32_t genre = n.Genre;
  // Tampon must already hold the record's wire bytes at this point; the conversion below reads
  // them from it too.
  if (TResultat* r = AvantApplication(Tampon.data(), table, genre)) return r;
  // Puts the table's status in the message, so it has to be called before another table operation
  // replaces QoStatut.
  const auto echec = [&](std::string_view ouverture) {
    return brevanor::Creer<TErreur>(netQoTraduit(ouverture) + " " + n.Texte + " " + netQoTraduit("netmodifF") + " " + Nom +
                                    netQoTraduit("netmodifE") + " " + std::to_string(-QoStatut) + ").");
  };
  TResultat* erreur = nullptr;
  std::uint8_t* memoire = TypeQo::Etat(table)->Tampon;
  if (genre == MA_Suppression) {
    // The place in the file becomes free with the deletion, and a creation takes it off the list
    // again, which keeps PlacesLibres in step with the file.
    PlacesLibres.Inserer(n.Position);
    (void)TypeQo::SupprimerCourant(table);  // the status tells
    if (QoStatut != SQ_Aucun) erreur = echec("netmodifImp");
  } else {
    if (genre == MA_Creation) PlacesLibres.Enlever(n.Position);
    std::memset(memoire, 0, TypeQo::TailleArticle(table));
    if (TErreur* e = DeserialiserArticle(Tampon.data(), memoire, 0)) {
      TErreur::AjouterA(e, erreur, netQoTraduit("netmodifP") + " " + netQoTraduit("netmodifd"));
    } else if (IdentDe(memoire) == 0) {
      // A stored record never has ident 0.
      erreur = brevanor::Creer<TErreur>(Formater("LireArticle %s : Ident = 0", {Nom}));
    } else {
      // The position comes from the notification and is set after the conversion, since the buffer
      // was cleared just before it.
      FixerPosition(memoire, static_cast<std::int32_t>(n.Position));
      const std::uint32_t ident = IdentDe(memoire);
      if (genre == MA_Creation) {
        (void)TypeQo::AjouterArticle(table);  // the status tells
        // Success shows differently here: an insertion leaves SQ_Positionne, while a rewrite or a
        // removal leaves SQ_Aucun.
        if (QoStatut != SQ_Positionne) erreur = echec("netmodifI");
      } else {
        (void)TypeQo::EcrireCourant(table);
        if (QoStatut != SQ_Aucun) erreur = echec("netmodifIm");
      }
      if (erreur == nullptr) IdentMax = std::max(IdentMax, ident);
    }
  }
  TResultat* apres = ApresApplication(Tampon.data(), table, genre);
  if (erreur == nullptr) return apres;
  Liberer(apres);
  return erreur;
}

TErreur* TVerificationArticle::CorrigerArticle(TOptionsVerificationArticle* etat) {
  // The base version corrects nothing, so it ends the loop in Verifier; otherwise a record still
  // in error would be checked forever. An override that repairs the record leaves Continuer set to
  // have it checked again.
  etat->Continuer = false;
  return nullptr;
}

TErreur* TVerificationArticle::Verifier(TOptionsVerification* options) {
  if (!VerificationActive || options == nullptr) return nullptr;
  // Only options set on both sides remain: 0110 asked with 0011 accepted gives 0010. Children
  // receive this reduced set, so they cannot work with an option their parent lacks.
  const TypeOptionsVerification effectives = Options(options->GetType()) & options->GetOptions();
  if (effectives == 0) return nullptr;
  auto etat = CreerPossede<TOptionsVerificationArticle>(options->GetType(), effectives);
  // The working state is new for each call, so the table has to be handed down from the caller's
  // state for the checks to reach it.
  if (auto* appelant = dynamic_cast<TOptionsVerificationArticle*>(options)) etat->Table = appelant->Table;
  std::string texte;
  // Takes ownership of the error: its text is kept and the object is freed.
  const auto ajouter = [&](TErreur* e) {
    if (e == nullptr) return;
    if (!texte.empty()) texte += "\r\n";
    texte += e->Message();
    Liberer(e);
  };
  // Stops on an explicit request, or at the first error when OV_ArretSurErreur is among the
  // effective options.
  const auto arreter = [&] { return etat->GetArret() || (!texte.empty() && etat->Avec(OV_ArretSurErreur)); };
  bool fini = false;
  // Checks, corrects and checks again until the record passes, a correction clears Continuer or a
  // stop is due. Messages of errors since corrected stay in the text, so a repaired record still
  // returns an error. Without OV_AvecCorrection there is a single pass.
  while (etat->Continuer) {
    TErreur* e = VerifierArticle(etat.get());
    if (e == nullptr) break;
    ajouter(e);
    if (etat->Avec(OV_AvecCorrection)) {
      ++etat->NombreCorrections;
      ajouter(CorrigerArticle(etat.get()));
    } else {
      etat->Continuer = false;
    }
    if (arreter()) {
      fini = true;
      break;
    }
  }
  // Children run even when this check failed, unless a stop was due. Each one writes its stop flag
  // into this state, where the test after it picks it up.
  for (std::int32_t i = 0; !fini && i < Nombre(); ++i) {
    ajouter(Enfant(i)->Verifier(etat.get()));
    if (arreter()) break;
  }
  // Passes the stop request up, so that the caller's own loop over its children, or over a
  // record's verifiers in VerifierPar, ends too.
  options->SetArret(etat->GetArret());
  if (auto* appelant = dynamic_cast<TOptionsVerificationArticle*>(options)) appelant->Verifie = etat->Verifie;
  return texte.empty() ? nullptr : brevanor::Creer<TErreur>(texte);
}

}  // namespace brevanor
