/*
 * Recognises base files by their first 16-bit word, reads three on-disk layouts (the oldest for
 * its version alone) and writes the current one. Detection asks the registered formats in order
 * and the first that accepts wins, so InitialiserFormatsBase has to run before it. A reader then
 * works in stream order: the file header, the data while EstDonneeSuivante answers true, then the
 * journal commands. The stream position is the state that all these calls share. Damaged structure
 * raises, while problems confined to one datum or record come back as a TResultat.
 */
#include "netbase/FormatBase.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

#include "core/objects/Format.h"
#include "core/services/Resultat.h"
#include "netbase/FichierBase.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"
#include "netbase/ControleBase.h"
#include "netbase/NetDonnee.h"
#include "netbase/NetQo.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE_META(TGestionnaireListeClasses, TClasseFinalisable, TGestionnaireListeClasses::TMeta)
BV_DEFINIR_CLASSE_META(TNetFormatter, TBinaryFormatter, TNetFormatter::TMeta)
BV_DEFINIR_CLASSE_META(TWinFormatterZOK10, TNetFormatter, TWinFormatterZOK10::TMeta)
BV_DEFINIR_CLASSE_META(TWinFormatterZOKAvant10, TNetFormatter, TWinFormatterZOKAvant10::TMeta)
BV_DEFINIR_CLASSE_META(TNetDatabaseFormatter, TNetFormatter, TNetDatabaseFormatter::TMeta)

namespace {

// Null until the first registration and again after Finaliser; Nombre answers 0 in both states,
// which keeps the lookups from touching it.
std::vector<TClasseFormat>* formatsEnregistres = nullptr;

// Raw bytes at the position; the count that came.
std::int64_t formatLireBrut(IFormatter* f, void* tampon, std::int64_t n) { return f->GetFlux()->Lire(tampon, n); }

// Little-endian: the bytes 14 01 00 00 give 276. The top byte is widened to unsigned before its
// shift, since shifting a value of 128 or more by 24 would not fit a signed int.
std::uint32_t formatU32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// A position past the end counts as nothing left, so a size read from the file can be compared
// with the answer without meeting a negative number.
std::int64_t formatOctetsRestants(IFormatter* f) {
  const std::int64_t r = f->GetTaille() - f->GetPosition();
  return r < 0 ? 0 : r;
}

}  // namespace

// The defaults refuse everything, so a metaclass that overrides none of them is never chosen by
// detection.
bool TClasseNetFormatterMeta::AccepteVersion(std::int16_t, std::string_view, IFormatter*) const { return false; }
bool TClasseNetFormatterMeta::AccepteExtension(std::string_view) const { return false; }
TNetFormatter* TClasseNetFormatterMeta::CreerSur(platform::TFlux*) const { return nullptr; }

// ---------------------------------------------------------------------------
// Registry

std::int32_t TGestionnaireListeClasses::Enregistrer(const TClasseNetFormatterMeta& classe) {
  // The list is built on first use, and its class is handed to TClasseFinalisable at that same
  // moment, so once per list created.
  if (formatsEnregistres == nullptr) {
    formatsEnregistres = new std::vector<TClasseFormat>();
    formatsEnregistres->reserve(32);
    TClasseFinalisable::Enregistrer(ClasseStatique());
  }
  // Identity is the address of the metaclass object. The list keeps only pointers, so a registered
  // metaclass must live as long as the list does.
  for (TClasseFormat c : *formatsEnregistres)
    if (c == &classe) return -1;
  formatsEnregistres->push_back(&classe);
  return static_cast<std::int32_t>(formatsEnregistres->size()) - 1;
}

std::int32_t TGestionnaireListeClasses::Nombre() {
  return formatsEnregistres != nullptr ? static_cast<std::int32_t>(formatsEnregistres->size()) : 0;
}

TClasseFormat TGestionnaireListeClasses::Classe(std::int32_t i) {
  // Before any registration Nombre is 0, so every index ends here and the null list is not
  // dereferenced.
  if (i < 0 || i >= Nombre()) return nullptr;
  return (*formatsEnregistres)[static_cast<std::size_t>(i)];
}

void TGestionnaireListeClasses::Finaliser() {
  // Resetting the pointer matters as much as the delete: later lookups then find an empty
  // registry, and a later registration builds a new list.
  delete formatsEnregistres;
  formatsEnregistres = nullptr;
}

// ---------------------------------------------------------------------------
// TNetFormatter

TResultat* TNetFormatter::LireNetDonnee(TCustomNetDonnee*& donnee) {
  // The base has nothing to read, yet it still clears the output so that a caller does not keep
  // the datum of an earlier call.
  donnee = nullptr;
  return nullptr;
}

std::int32_t TNetFormatter::LireEnteteSeul(TVersionLogiciel&) { return -1; }

// The word stays 0 for a null formatter, a stream under 2 bytes or a short read, and the formats
// are still asked with it. They also receive the extension and the formatter, so a format may
// decide on more than the word.
TClasseFormat TNetFormatter::DetecterParEntete(IFormatter* formatter, std::string_view extension) {
  std::int16_t mot = 0;
  if (formatter != nullptr && formatter->GetFlux() != nullptr && formatter->GetTaille() >= 2) {
    const std::int64_t position = formatter->GetPosition();
    formatter->SetPosition(0);
    std::uint8_t o[2] = {};
    // The low byte comes first: 0B 0D gives 0x0D0B, that is 3339. The signed cast turns 0xBDED
    // into -16915 and 0xFFFF into -1, the forms the AccepteVersion tests compare with.
    if (formatLireBrut(formatter, o, 2) == 2) mot = static_cast<std::int16_t>(o[0] | (o[1] << 8));
    formatter->SetPosition(static_cast<std::int32_t>(position));
  }
  // Registration order is the priority: when two formats accept the same file, the one registered
  // earlier is taken.
  for (std::int32_t i = 0; i < TGestionnaireListeClasses::Nombre(); ++i) {
    TClasseFormat c = TGestionnaireListeClasses::Classe(i);
    if (c->AccepteVersion(mot, extension, formatter)) return c;
  }
  return nullptr;
}

TClasseFormat TNetFormatter::DetecterParExtension(std::string_view extension) {
  for (std::int32_t i = 0; i < TGestionnaireListeClasses::Nombre(); ++i) {
    TClasseFormat c = TGestionnaireListeClasses::Classe(i);
    if (c->AccepteExtension(extension)) return c;
  }
  return nullptr;
}

// The formatter given must not be null. The new one shares its stream, and therefore its position,
// which is why LireVersion saves and restores that position around its use. The answer is null
// when the class creates nothing.
TNetFormatter* TNetFormatter::CreerSurFormatter(const TClasseNetFormatterMeta& classe, IFormatter* formatter) {
  TNetFormatter* f = classe.CreerSur(formatter->GetFlux());
  // The file object is carried over only from another network formatter; over a plain binary
  // formatter Fichier stays null and the readers work without a base.
  if (f != nullptr)
    if (auto* source = dynamic_cast<TNetFormatter*>(formatter)) f->Fichier = source->Fichier;
  return f;
}

// Detects the format, then lets a temporary formatter of that class read the version. The position
// is put back on success and on an exception alike. classe is set as soon as detection succeeds,
// so it can be non-null beside a code of -1.
std::int32_t TNetFormatter::LireVersion(IFormatter* formatter, std::string_view extension, TVersionLogiciel& version,
                                        TClasseFormat& classe) {
  classe = nullptr;
  version = TVersionLogiciel{};
  classe = DetecterParEntete(formatter, extension);
  // 1 is also what the LireEnteteSeul readers answer on success, so a caller must look at classe
  // to tell an unrecognised file from a version that was read.
  if (classe == nullptr) return 1;
  const std::int64_t position = formatter->GetPosition();
  TPossede<TNetFormatter> lecteur(CreerSurFormatter(*classe, formatter));
  std::int32_t code = -1;
  try {
    if (lecteur) code = lecteur->LireEnteteSeul(version);
  } catch (...) {
    formatter->SetPosition(static_cast<std::int32_t>(position));
    throw;
  }
  formatter->SetPosition(static_cast<std::int32_t>(position));
  return code;
}

std::int32_t TNetFormatter::LireVersionFichier(const std::string& nom, TClasseFormat& classe,
                                               TVersionLogiciel& version) {
  classe = nullptr;
  version = TVersionLogiciel{};
  // Testing existence first gives a missing file its own code; otherwise the failed opening would
  // end as -2 like any other exception.
  if (!platform::FichierExiste(nom)) return -3;
  try {
    // Opened without creation, overwriting or retry, so a probe neither alters the file nor waits
    // when it is locked.
    TPossede<TFichierReseau> fichier(TFichierReseau::CreerFichier(nom, GOF_LectureSeule, false, false, false));
    return LireVersion(fichier->GetFormatter(), ExtensionDe(nom), version, classe);
  } catch (const std::exception&) {
    return -2;
  }
}

// ---------------------------------------------------------------------------
// Former formats: version only

std::int32_t TWinFormatterZOK10::LireEnteteSeul(TVersionLogiciel& version) {
  version = TVersionLogiciel{};
  std::uint8_t tampon[TailleEnteteMax] = {};
  SetPosition(TaillePreambule);
  if (formatLireBrut(this, tampon, sizeof tampon) != static_cast<std::int64_t>(sizeof tampon)) return -1;
  std::memcpy(&version, tampon, TVersionLogiciel::Taille);
  return 1;
}

void TWinFormatterZOK10::ErreurEnteteBloc() {
  throw EExceptionLectureStream(Creer<TErreur>("LireDonnee : Erreur lecture de l'entête"));
}

// Must run before the blocks are read, since it sets the counters used by EstDonneeSuivante and
// leaves the position on the first block header. It rewinds to 0 itself, so the starting position
// does not matter.
TResultat* TWinFormatterZOK10::LireEnteteFichier() {
  const std::string chemin = Fichier != nullptr ? Fichier->GetChemin() : std::string();
  const auto echec = [&] {
    throw EExceptionLectureStream(Creer<TErreur>(Formater("LireEnteteFichier %s : Erreur chargement", {chemin})));
  };
  NombreBlocs = CompteurBlocs = 0;
  std::uint8_t preambule[TaillePreambule] = {};
  SetPosition(0);
  if (formatLireBrut(this, preambule, TaillePreambule) != TaillePreambule) echec();
  const std::uint32_t h = formatU32(preambule + 4);
  const std::uint32_t p = formatU32(preambule + 8);
  // The header never goes past its buffer; the parameter block lies within the file.
  if (h > TailleEnteteMax) ErreurEnteteBloc();
  std::uint8_t entete[TailleEnteteMax] = {};
  if (formatLireBrut(this, entete, h) != static_cast<std::int64_t>(h)) echec();
  // The position is now just after the header, so the bytes left are those where the parameter
  // block has to fit.
  if (static_cast<std::int64_t>(p) > formatOctetsRestants(this)) ErreurEnteteBloc();
  TVersionLogiciel version;
  std::memcpy(&version, entete, TVersionLogiciel::Taille);
  // The count sits at offset 272 of the header. The buffer starts zeroed, so a header too short to
  // contain it gives 0 and no block is read.
  NombreBlocs = formatU32(entete + TVersionLogiciel::Taille);
  // The base receives the version before the parameters and tables are read.
  if (Fichier != nullptr && Fichier->GetBase() != nullptr) Fichier->GetBase()->PrendreEnteteFichier(version);
  const std::int64_t debut = GetPosition();
  TResultat* r = nullptr;
  if (p > 0 && Fichier != nullptr && Fichier->AvecParametres()) {
    try {
      r = Fichier->LireParametres(this, p);
    } catch (const platform::EErreurFlux&) {
      echec();
    }
    // Reading less than p bytes is accepted here, unlike in the current format; only running past
    // the block is an error. The result is freed first because the exception would lose it.
    if (GetPosition() > debut + p) {
      Liberer(r);
      echec();
    }
  }
  // Lands on the first block header whether the parameters were read in full, in part or not at
  // all.
  SetPosition(static_cast<std::int32_t>(debut + p));
  return r;
}

// Each call counts one block, so it must be called exactly once before each read. With a count of
// 3 the answers are true, true, false, which gives two blocks.
bool TWinFormatterZOK10::EstDonneeSuivante() {
  ++CompteurBlocs;
  return CompteurBlocs < NombreBlocs;
}

// Reads one block header, then follows the chain of chunks it points to. A bad record is reported
// in the result and skipped, while a bad chunk raises, because the rest of the chain can no longer
// be located.
TResultat* TWinFormatterZOK10::LireNetDonnee(TCustomNetDonnee*& donnee) {
  donnee = nullptr;
  std::uint8_t entete[TailleEnteteBloc] = {};
  if (formatLireBrut(this, entete, TailleEnteteBloc) != TailleEnteteBloc) ErreurEnteteBloc();
  const std::int64_t apresEntete = GetPosition();
  // The name is a length byte followed by its characters. The length is capped at 135 so that the
  // name cannot run into the chunk offset stored at 136.
  const std::size_t longueur = std::min<std::size_t>(entete[0], PositionChaineBloc - 1);
  const std::string nom = platform::DepuisAnsi(std::string(reinterpret_cast<const char*>(entete + 1), longueur));
  TNetBase* base = Fichier != nullptr ? Fichier->GetBase() : nullptr;
  auto* table = base != nullptr ? dynamic_cast<TNetQo*>(base->DonneeParNom(nom)) : nullptr;
  if (table == nullptr || table->Curseur() == nullptr) return nullptr;  // unknown: skipped
  const std::string titre = Formater("LireDonnee de %s en erreur", {table->GetNom()});
  TResultat* erreurs = nullptr;
  const auto ajouter = [&](TResultat* r) { TErreur::AjouterA(r, erreurs, titre); };
  ajouter(table->AvantLecture());
  void* curseur = table->Curseur();
  // The table is emptied first, so the records of the file replace those in memory and the
  // duplicate tests below compare only records of this load, apart from what the reading hooks
  // add.
  TypeQo::Vider(curseur);
  const std::int64_t tailleArticle = table->GetTailleArticle();
  std::vector<std::uint8_t> article(static_cast<std::size_t>(tailleArticle));
  // A free place is recognised by comparing the whole record with this one filled with 0xFF.
  const std::vector<std::uint8_t> libre(static_cast<std::size_t>(tailleArticle), 0xFF);
  const std::int64_t tailleFichier = GetTaille();
  std::set<std::int64_t> visites;
  // Offsets are read as signed, so a stored 0xFFFFFFFF becomes -1 and ends the chain just as 0
  // does.
  std::int64_t chunk = static_cast<std::int32_t>(formatU32(entete + PositionChaineBloc));
  std::uint32_t identMax = table->GetIdentMax();
  while (chunk > 0) {
    // A chunk lies whole within the file, holds at least its header and whole records, and
    // is visited once.
    if (chunk + TailleEnteteChunk > tailleFichier || !visites.insert(chunk).second) ErreurEnteteBloc();
    SetPosition(static_cast<std::int32_t>(chunk));
    std::uint8_t tete[TailleEnteteChunk] = {};
    if (formatLireBrut(this, tete, TailleEnteteChunk) != TailleEnteteChunk) ErreurEnteteBloc();
    if (base->Controle() != nullptr && base->Controle()->LectureInterrompue()) ErreurEnteteBloc();
    const std::int64_t taille = formatU32(tete);
    const std::int64_t suivant = static_cast<std::int32_t>(formatU32(tete + 4));
    if (taille < TailleEnteteChunk || chunk + taille > tailleFichier) ErreurEnteteBloc();
    const std::int64_t fin = chunk + taille;
    // With records of 50 bytes a chunk of 158 is accepted, 8 for its header and 150 for three
    // records; 160 is refused. The test on tailleArticle also prevents a division by zero.
    if (tailleArticle > 0 && (taille - TailleEnteteChunk) % tailleArticle != 0) ErreurEnteteBloc();
    for (std::int64_t position = chunk + TailleEnteteChunk; tailleArticle > 0 && position < fin;
         position += tailleArticle) {
      if (formatLireBrut(this, article.data(), tailleArticle) != tailleArticle) ErreurEnteteBloc();
      if (article == libre) continue;
      std::uint8_t* memoire = TypeQo::Etat(curseur)->Tampon;
      // The cursor has one working buffer for all records, so it is cleared to keep the fields of
      // the previous record out of this one.
      std::memset(memoire, 0, TypeQo::TailleArticle(curseur));
      if (TErreur* e = table->DeserialiserArticle(article.data(), memoire, TNetQo::DrapeauLectureFichier)) {
        ajouter(e);
        continue;
      }
      const std::uint32_t ident = TNetQo::IdentDe(memoire);
      // 0 is not a usable identifier, so the record is reported and left out while the reading
      // goes on.
      if (ident == 0) {
        ajouter(Creer<TErreur>(Formater("LireArticle %s : Ident = 0", {table->GetNom()})));
        continue;
      }
      // Keeps the offset in the file where this record was read, with the record itself.
      TNetQo::FixerPosition(memoire, static_cast<std::int32_t>(position));
      identMax = std::max(identMax, ident);
      std::uint32_t existant = 0;
      {
        // The lookup moves the current record: the record read is put back after it.
        std::vector<std::uint8_t> lu(memoire, memoire + TypeQo::TailleArticle(curseur));
        const bool doublon = table->NumeroDIdent(ident, existant);
        std::memcpy(TypeQo::Etat(curseur)->Tampon, lu.data(), lu.size());
        if (doublon) {
          ajouter(Creer<TErreur>("Erreur création doublon"));
          continue;
        }
      }
      // AjouterArticle can still refuse a record whose identifier was new; the same message is
      // reported and the hook below is not called for it.
      if (!TypeQo::AjouterArticle(curseur)) {
        ajouter(Creer<TErreur>("Erreur création doublon"));
        continue;
      }
      if (table->Routines().ApresLectureArticle != nullptr)
        ajouter(table->Routines().ApresLectureArticle(table, article.data(), curseur));
    }
    chunk = suivant;
  }
  table->SetIdentMax(identMax);
  ajouter(table->ApresLecture());
  // The chunks may lie anywhere in the file, whereas block headers follow one another, so the next
  // header is reached by returning here.
  SetPosition(static_cast<std::int32_t>(apresEntete));
  donnee = table;
  return erreurs;
}

// Four little-endian words at offsets 2, 4, 6 and 8 of the file. The bytes 09 00 at offset 2 give
// a major number of 9.
std::int32_t TWinFormatterZOKAvant10::LireEnteteSeul(TVersionLogiciel& version) {
  version = TVersionLogiciel{};
  std::uint8_t o[8] = {};
  SetPosition(2);
  if (formatLireBrut(this, o, 8) != 8) return -1;
  const auto mot = [&](int i) { return static_cast<std::uint32_t>(o[2 * i] | (o[2 * i + 1] << 8)); };
  version.Majeure = mot(0);
  version.Mineure = mot(1);
  version.Release = mot(2);
  version.Build = mot(3);
  return 1;
}

// ---------------------------------------------------------------------------
// TNetDatabaseFormatter

bool TNetDatabaseFormatter::AccepteExtension(std::string_view extension) {
  for (std::string_view e : {".ZOK", ".arch", ".tmp", ".bak", ".~zok"})
    if (extension.size() == e.size() && platform::ComparerTexteLocale(extension, e) == 0) return true;
  return false;
}

std::string TNetDatabaseFormatter::CheminFichier() const { return Fichier != nullptr ? Fichier->GetChemin() : std::string(); }

// message holds one %s, which receives the path of the file, or an empty text over a bare stream.
void TNetDatabaseFormatter::ErreurChargement(std::string_view message) {
  throw EExceptionLectureStream(Creer<TErreur>(Formater(message, {CheminFichier()})));
}

// The size is compared with what the stream still holds before a caller relies on it: 500 with 120
// bytes left raises.
std::uint32_t TNetDatabaseFormatter::LireTailleBornee(std::string_view message) {
  std::uint8_t o[4] = {};
  if (formatLireBrut(this, o, 4) != 4) ErreurChargement(message);
  const std::uint32_t taille = o[0] | (o[1] << 8) | (o[2] << 16) | (static_cast<std::uint32_t>(o[3]) << 24);
  if (static_cast<std::int64_t>(taille) > formatOctetsRestants(this)) ErreurChargement(message);
  return taille;
}

// A label is a 32-bit length followed by its characters, so DATA takes 8 bytes. A match consumes
// the label and a miss restores the position, which lets a caller try one label after another;
// asking twice for the same record would fail the second time.
bool TNetDatabaseFormatter::EstEtiquetteSuivante(std::string_view etiquette) {
  const std::int64_t position = GetPosition();
  std::uint8_t o[4] = {};
  bool ok = formatLireBrut(this, o, 4) == 4 &&
            (o[0] | (o[1] << 8) | (o[2] << 16) | (static_cast<std::uint32_t>(o[3]) << 24)) == etiquette.size();
  if (ok) {
    // Bounds the labels that may be asked for to 8 characters; PARAM, the longest used here, has
    // 5.
    char texte[8] = {};
    ok = formatLireBrut(this, texte, static_cast<std::int64_t>(etiquette.size())) ==
             static_cast<std::int64_t>(etiquette.size()) &&
         std::string_view(texte, etiquette.size()) == etiquette;
  }
  if (!ok) SetPosition(static_cast<std::int32_t>(position));
  return ok;
}

// Reads from the current position without rewinding, so the stream must be at its start. The
// version record fills bytes 4 to 275 of the header, and the header stays available through
// Entete.
TResultat* TNetDatabaseFormatter::LireEnteteFichier() {
  constexpr std::string_view message = "LireEnteteFichier %s : Erreur chargement";
  if (formatLireBrut(this, EnteteLu, TailleEntete) != TailleEntete) ErreurChargement(message);
  TVersionLogiciel version;
  std::memcpy(&version, EnteteLu + 4, TVersionLogiciel::Taille);
  if (Fichier != nullptr && Fichier->GetBase() != nullptr) Fichier->GetBase()->PrendreEnteteFichier(version);
  if (Fichier == nullptr || !Fichier->AvecParametres()) return nullptr;
  if (!EstEtiquetteSuivante("PARAM")) ErreurChargement(message);
  const std::uint32_t taille = LireTailleBornee(message);
  const std::int64_t debut = GetPosition();
  TResultat* r = nullptr;
  try {
    r = Fichier->LireParametres(this, taille);
  } catch (const platform::EErreurFlux&) {
    ErreurChargement(message);
  }
  // The parameter reader must consume exactly the announced size, since the first record is
  // expected right after it.
  if (!TailleConforme(taille, GetPosition(), debut)) ErreurChargement(message);
  return r;
}

// Expects the DATA label to have been consumed by EstDonneeSuivante. The body is read by the datum
// of that name in the base, and the stored class name is read only to move past it.
TResultat* TNetDatabaseFormatter::LireNetDonnee(TCustomNetDonnee*& donnee) {
  donnee = nullptr;
  std::string nom, nomClasse;
  const bool ancienStrict = Strict;
  // Strict reading covers just the two names; the former setting is restored on both paths before
  // the body is read.
  Strict = true;
  try {
    LireChaine(nom);
    LireChaine(nomClasse);
  } catch (...) {
    Strict = ancienStrict;
    throw;
  }
  Strict = ancienStrict;
  const std::string message = Formater("Différence de taille écrite et lue de la netdonnee %s", {nom});
  std::uint8_t o[4] = {};
  if (formatLireBrut(this, o, 4) != 4) throw EExceptionLectureStream(Creer<TErreur>(message));
  const std::uint32_t taille = o[0] | (o[1] << 8) | (o[2] << 16) | (static_cast<std::uint32_t>(o[3]) << 24);
  if (static_cast<std::int64_t>(taille) > formatOctetsRestants(this)) throw EExceptionLectureStream(Creer<TErreur>(message));
  const std::int64_t debut = GetPosition();
  TResultat* resultat = nullptr;
  TCustomNetDonnee* trouvee =
      Fichier != nullptr && Fichier->GetBase() != nullptr ? Fichier->GetBase()->DonneeParNom(nom) : nullptr;
  if (trouvee != nullptr) {
    // Tells the datum where its body ends. It goes back to -1 on every way out so that no later
    // read sees a stale limit.
    FinDonnee = debut + taille;
    try {
      trouvee->Deserialiser(this);
    } catch (const EExceptionDeserializationNetDonnee& e) {
      // A datum that reports a problem this way does not stop the load, but it must still have
      // read its whole body, because the size test below applies to it as well.
      resultat = e.GetResultat();
    } catch (...) {
      FinDonnee = -1;
      throw;
    }
    FinDonnee = -1;
    donnee = trouvee;
  } else {
    // An unknown datum is stepped over by its stored size and reported, so the records after it
    // remain readable.
    SetPosition(static_cast<std::int32_t>(debut + taille));
    resultat = Creer<TErreur>(
        Formater("La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)", {nom}));
  }
  // A body of 40 bytes starting at 1000 has to leave the position at 1040; anywhere else, the next
  // label would be sought in the wrong place.
  if (!TailleConforme(taille, GetPosition(), debut)) {
    Liberer(resultat);
    throw EExceptionLectureStream(Creer<TErreur>(message));
  }
  return resultat;
}

// Expects the CMD label to have been consumed. A null commande with a result means a dropped
// record; damage inside a complete record raises.
TResultat* TNetDatabaseFormatter::LireCommande(TCommandeModification*& commande) {
  commande = nullptr;
  constexpr std::string_view message = "LireCommande %s : Erreur chargement";
  std::uint8_t o[4] = {};
  const std::int64_t lus = formatLireBrut(this, o, 4);
  const std::uint32_t taille = o[0] | (o[1] << 8) | (o[2] << 16) | (static_cast<std::uint32_t>(o[3]) << 24);
  if (lus != 4 || static_cast<std::int64_t>(taille) > formatOctetsRestants(this)) {
    // Cut by the end of the stream: the last record, half appended when the program stopped.
    SetPosition(static_cast<std::int32_t>(GetTaille()));
    return Creer<TErreur>(Formater("LireCommande %s : commande incomplète en fin de fichier ignorée", {CheminFichier()}));
  }
  const std::int64_t debut = GetPosition();
  const bool ancienStrict = Strict;
  Strict = true;
  TPossede<TCommandeModification> lue;
  try {
    std::string nomClasse, nomMode;
    LireChaine(nomClasse);
    LireChaine(nomMode);
    // Only a record change of a table of the current base may be created from a journal.
    if (nomClasse != TCommandeModificationArticle::ClasseStatique().Nom() ||
        nomMode != TFSModeRequete::ClasseStatique().Nom())
      throw platform::EErreurFlux(MsgErreurLectureFlux);
    FinDonnee = debut + taille;
    lue.reset(static_cast<TCommandeModification*>(
        TFSModeRequete::CreerEtLire(TCommandeModificationArticle::ClasseStatique(), this)));
  } catch (...) {
    Strict = ancienStrict;
    FinDonnee = -1;
    throw;
  }
  Strict = ancienStrict;
  FinDonnee = -1;
  if (!TailleConforme(taille, GetPosition(), debut)) ErreurChargement(message);
  // Ownership passes to the caller only after the size test; until then lue frees the command if
  // something raises.
  commande = lue.release();
  return nullptr;
}

std::int32_t TNetDatabaseFormatter::CompterCommandesRestantes() {
  std::int32_t n = 0;
  while (GetPosition() < GetTaille()) {
    // Counted before it is examined, so a damaged tail counts as one: three whole records followed
    // by 5 stray bytes give 4. The position is not put back afterwards.
    ++n;
    std::uint8_t o[4] = {};
    if (!EstCommandeSuivante() || formatLireBrut(this, o, 4) != 4) break;
    const std::uint32_t taille = o[0] | (o[1] << 8) | (o[2] << 16) | (static_cast<std::uint32_t>(o[3]) << 24);
    if (static_cast<std::int64_t>(taille) > formatOctetsRestants(this)) break;
    SetPosition(static_cast<std::int32_t>(GetPosition() + taille));
  }
  return n;
}

std::int64_t TNetDatabaseFormatter::ReserverTaille(IFormatter* f) {
  const std::int64_t position = f->GetPosition();
  if (f->EcrireCardinal(0) != 4) throw EExceptionEcritureFichier(nullptr);
  return position;
}

// With the placeholder at 100 and the end at 154, it writes 50: the 4 bytes of the size itself are
// not counted. The position returns to the end even when the write failed, before raising.
void TNetDatabaseFormatter::EcrireTaille(IFormatter* f, std::int64_t position) {
  const std::int64_t fin = f->GetPosition();
  f->SetPosition(static_cast<std::int32_t>(position));
  const bool ok = f->EcrireCardinal(static_cast<std::uint32_t>(fin - position - 4)) == 4;
  f->SetPosition(static_cast<std::int32_t>(fin));
  if (!ok) throw EExceptionEcritureFichier(nullptr);
}

// Writes what LireEnteteFichier reads, in the same order. Without a base, the version of the
// program takes the place of the base's own.
TResultat* TNetDatabaseFormatter::EcrireEntete() {
  std::uint8_t entete[TailleEntete] = {};
  entete[0] = VersionFormat & 0xFF;
  entete[1] = VersionFormat >> 8;
  entete[2] = 1;
  entete[3] = 0;
  const TVersionLogiciel version = Fichier != nullptr && Fichier->GetBase() != nullptr
                                       ? Fichier->GetBase()->EnteteCourante()
                                       : VersionProgrammeBase();
  std::memcpy(entete + 4, &version, TVersionLogiciel::Taille);
  if (GetFlux()->Ecrire(entete, TailleEntete) != TailleEntete) throw EExceptionEcritureFichier(nullptr);
  if (Fichier == nullptr || !Fichier->AvecParametres()) return nullptr;
  // EcrireChaine answers the bytes written, 4 for the length and 5 for the text; any other count
  // is a failed write.
  if (EcrireChaine("PARAM") != 9) throw EExceptionEcritureFichier(nullptr);
  const std::int64_t position = ReserverTaille(this);
  TResultat* r = nullptr;
  try {
    r = Fichier->EcrireParametres(this);
  } catch (...) {
    // The size is filled in even on failure, so that the placeholder does not stay at 0 in front
    // of a partly written section.
    EcrireTaille(this, position);
    throw;
  }
  EcrireTaille(this, position);
  return r;
}

TResultat* TNetDatabaseFormatter::EcrireNetDonnee(TCustomNetDonnee* donnee) {
  const std::string nomClasse(donnee->NomClasse());
  if (EcrireChaine("DATA") != 8 ||
      EcrireChaine(donnee->GetNom()) != static_cast<std::int32_t>(4 + donnee->GetNom().size()) ||
      EcrireChaine(nomClasse) != static_cast<std::int32_t>(4 + nomClasse.size()))
    throw EExceptionEcritureFichier(nullptr);
  const std::int64_t position = ReserverTaille(this);
  TResultat* r = nullptr;
  try {
    donnee->Serialiser(this);
  } catch (const EExceptionSerializationNetDonnee& e) {
    // A datum's own serialisation problem becomes the result and its record is still closed with
    // its size; other exceptions close the record too, then go on to the caller.
    r = e.GetResultat();
  } catch (...) {
    EcrireTaille(this, position);
    throw;
  }
  EcrireTaille(this, position);
  return r;
}

// The whole record is built in a separate formatter, where its size can be patched, and reaches
// the end of the file in one copy. An incomplete copy is answered as an error; LireCommande drops
// such a cut record when it is the last.
TErreur* TNetDatabaseFormatter::EcrireCommande(TCommandeModification* commande) {
  GetFlux()->Deplacer(0, platform::TOrigine::Fin);
  auto memoire = CreerPossede<TBinaryFormatter>();
  memoire->Strict = true;
  memoire->EcrireChaine("CMD");
  const std::int64_t position = ReserverTaille(memoire.get());
  memoire->EcrireObjet(commande, &TFSModeRequete::ClasseStatique());
  EcrireTaille(memoire.get(), position);
  platform::TFlux* image = memoire->GetFlux();
  image->FixerPosition(0);
  if (GetFlux()->CopierDepuis(*image, 0) != image->Taille()) return Creer<TErreur>("Erreur de l'écriture de la commande");
  return nullptr;
}

// Rewinds to read the header and then restores the position, so it can be called in the middle of
// a reading. version is left untouched when the header is incomplete.
std::int32_t TNetDatabaseFormatter::LireEnteteSeul(TVersionLogiciel& version) {
  const std::int64_t position = GetPosition();
  std::uint8_t tampon[TailleEntete] = {};
  std::int32_t code = -1;
  SetPosition(0);
  if (formatLireBrut(this, tampon, TailleEntete) == TailleEntete) {
    std::memcpy(&version, tampon + 4, TVersionLogiciel::Taille);
    code = 1;
  }
  SetPosition(static_cast<std::int32_t>(position));
  return code;
}

// Same path as LireEnteteFichier, but its own checks answer an error instead of raising, and the
// parameters are passed over by their size. It too must start at the beginning of the stream.
TResultat* TNetDatabaseFormatter::SauterEntete() {
  const std::string message = Formater("LireEnteteFichier %s : Erreur chargement", {CheminFichier()});
  if (formatLireBrut(this, EnteteLu, TailleEntete) != TailleEntete) return Creer<TErreur>(message);
  if (Fichier == nullptr || !Fichier->AvecParametres()) return nullptr;
  std::uint8_t o[4] = {};
  if (!EstEtiquetteSuivante("PARAM") || formatLireBrut(this, o, 4) != 4) return Creer<TErreur>(message);
  const std::uint32_t taille = o[0] | (o[1] << 8) | (o[2] << 16) | (static_cast<std::uint32_t>(o[3]) << 24);
  if (static_cast<std::int64_t>(taille) > formatOctetsRestants(this)) return Creer<TErreur>(message);
  SetPosition(static_cast<std::int32_t>(GetPosition() + taille));
  return nullptr;
}

// On true the position is at the start of the body, so the caller can read it or jump to fin. A
// size that is cut or too large also answers false, with the position then past the names; a
// failure in the names themselves raises.
bool TNetDatabaseFormatter::EnteteDonneeSuivante(std::string& nom, std::int64_t& fin) {
  if (!EstDonneeSuivante()) return false;
  const bool ancienStrict = Strict;
  Strict = true;
  std::string nomClasse;
  try {
    LireChaine(nom);
    LireChaine(nomClasse);
  } catch (...) {
    Strict = ancienStrict;
    throw;
  }
  Strict = ancienStrict;
  std::uint8_t o[4] = {};
  if (formatLireBrut(this, o, 4) != 4) return false;
  const std::uint32_t taille = o[0] | (o[1] << 8) | (o[2] << 16) | (static_cast<std::uint32_t>(o[3]) << 24);
  if (static_cast<std::int64_t>(taille) > formatOctetsRestants(this)) return false;
  fin = GetPosition() + taille;
  return true;
}

void InitialiserFormatsBase() {
  // Registered once, at start: their indexes are 0, 1 and 2.
  (void)TNetFormatter::EnregistrerFormat(TWinFormatterZOK10::ClasseStatique());
  (void)TNetFormatter::EnregistrerFormat(TWinFormatterZOKAvant10::ClasseStatique());
  (void)TNetFormatter::EnregistrerFormat(TNetDatabaseFormatter::ClasseStatique());
}

}  // namespace brevanor
