/*
 * Stores a property bag in two forms, as a byte image on a stream and as XML child elements, and
 * reads both back. In each form one function goes through the entries of one level and calls
 * itself for a nested bag. The kind number ties the parts together: it is the byte stored in the
 * image, the index of the XML tag and the index of the expected value size. Both readers empty the
 * bag, check the depth of each entry, then add it at once, so the entries read before an exception
 * remain.
 */
#include "ui/kit/models/SauvegardeurProprietes.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>

#include "core/objects/Format.h"
#include "core/objects/Serialisation.h"
#include "platform/Flux.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace brevanor {

namespace {

// Read and written with an explicit length of 6, so the terminating zero never reaches the stream;
// the error message uses the same constant as plain text.
constexpr char SignatureTLV[] = "TLVtlv";
constexpr std::string_view MsgHeaderTLV = "Header \"%s\" non respecté, trouvé $%s";
constexpr std::string_view MsgCompteTLV = "Corruption : header indique %d propriétés";
constexpr std::string_view MsgNomVideTLV = "Corruption : nom de propriété vide";
constexpr std::string_view MsgTailleTLV = "Corruption : taille de propriété vide";
constexpr std::string_view MsgEcritureNomVideTLV = "EcrireTLV : écriture d'une propriété de nom vide";
constexpr std::string_view MsgGenreEcritureTLV = "Tag de type %d inconnu dans EcrireTLV";
constexpr std::string_view MsgBaliseXML = "Tag de type inconnu : %s";
constexpr std::string_view MsgProfondeurProprietes = "Corruption : plus de %d niveaux de propriétés imbriquées";
constexpr std::string_view MsgEntierXML = "'%s' n'est pas une valeur entière correcte";
constexpr std::string_view MsgReelXML = "'%s' n'est pas une valeur à virgule flottante correcte";
constexpr std::string_view MsgBooleenXML = "'%s' n'est pas une valeur booléenne correcte";

// Indexed by the kind number and searched in the other direction by TypeDeBaliseProprietes, so the
// order must follow the values of TypeGenreProp.
constexpr const char* BalisesProprietes[NombreGenresProp] = {"Integer", "Cardinal", "Int64",      "Extended", "String",
                                                             "Boolean", "Proprietes", "Set", "Blob",     "TDateTime"};

// The depth of the bag that holds an entry of that name read at that level (a dotted name
// lands in nested bags), counting the entry's own bag when it is one.
template <class E>
int ProfondeurEntreeProprietes(int niveau, std::string_view nom, bool estSac) {
  // At level 1 the name "a.b.c" puts its entry at depth 3. At level 63 a plain "a.b" reaches 64
  // and passes, while a nested bag of that name would need 65 and raises. The result leaves out
  // the entry's own bag, which is why the callers add 1 before going down.
  const int profondeur = niveau + static_cast<int>(std::count(nom.begin(), nom.end(), '.'));
  if (profondeur + (estSac ? 1 : 0) > ProfondeurMaxProprietes) throw E(Formater(MsgProfondeurProprietes, {ProfondeurMaxProprietes}));
  return profondeur;
}

// ---- TLV

class TEcrivainTLV {
 public:
  explicit TEcrivainTLV(platform::TFlux& flux) : flux_(flux) {}

  // Each entry is a name length, the name, a kind byte, then a value length and the value. A
  // nested bag has no value length: its complete image, signature included, follows the kind byte
  // directly.
  void Image(const TProprietes& sac) {
    Octets(SignatureTLV, 6);
    Entier32(sac.Nombre());
    std::string nom;
    for (int i = 0; i < sac.Nombre(); ++i) {
      const TypeValeurProp v = sac.LireParIndex(i, nom);
      // The reader refuses a name length below 1, so an entry without a name would make the image
      // unreadable.
      if (nom.empty()) throw EExceptionSauvegardeurTLV(std::string(MsgEcritureNomVideTLV));
      // The conversion comes before the length is written because the 8-bit text may not have as
      // many bytes as the original name.
      const std::string n = platform::VersAnsi(nom);
      Entier32(static_cast<std::int32_t>(n.size()));
      Octets(n.data(), n.size());
      const std::uint8_t genre = v.Genre();
      Octets(&genre, 1);
      switch (v.Genre()) {
        case tvInteger: Valeur(v.Entier()); break;
        case tvCardinal: Valeur(v.Cardinal()); break;
        case tvInt64: Valeur(v.Int64()); break;
        case tvExtended: {
          // Reals are stored in ten bytes, not eight; the reader drops an Extended of another
          // size.
          std::uint8_t e[10];
          DoubleVersEtendu(v.Extended(), e);
          Entier32(10);
          Octets(e, 10);
          break;
        }
        case tvString: {
          const std::string t = platform::VersAnsi(v.Chaine());
          Entier32(static_cast<std::int32_t>(t.size()));
          Octets(t.data(), t.size());
          break;
        }
        case tvBoolean: {
          // The value's own byte is stored, not a normalised 0 or 1, and the reader hands that
          // same byte back to the bag.
          const std::uint8_t b = v.OctetBooleen();
          Entier32(1);
          Octets(&b, 1);
          break;
        }
        case tvProprietes: Image(*v.Proprietes()); break;
        case tvSet:
          Entier32(32);
          Octets(v.Ensemble().data(), 32);
          break;
        case tvBlob:
          Entier32(static_cast<std::int32_t>(v.Bloc().size()));
          Octets(v.Bloc().data(), v.Bloc().size());
          break;
        case tvDateTime: Valeur(v.DateTime()); break;
        default: throw EExceptionSauvegardeurTLV(Formater(MsgGenreEcritureTLV, {static_cast<int>(v.Genre())}));
      }
    }
  }

 private:
  // A write that takes fewer bytes than asked counts as a failure. Empty names of values, such as
  // an empty string's data, make no call to the stream.
  void Octets(const void* p, std::size_t n) {
    if (n > 0 && flux_.Ecrire(p, static_cast<std::int64_t>(n)) != static_cast<std::int64_t>(n))
      throw platform::EErreurFlux(MsgErreurEcritureFlux);
  }
  // Little-endian, whatever the host.
  template <class T>
  void Petit(T v) {
    std::uint8_t o[sizeof(T)];
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i) o[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    Octets(o, sizeof(T));
  }
  void Entier32(std::int32_t v) { Petit(v); }
  // Puts the size before the value, as the reader expects of each kind but the nested bag: the
  // integer 5 takes eight bytes, a length of 4 and then the value.
  template <class T>
  void Valeur(T v) {
    Entier32(static_cast<std::int32_t>(sizeof(T)));
    Petit(v);
  }

  platform::TFlux& flux_;
};

// Reads what TEcrivainTLV writes. Every length taken from the stream is compared with the bytes
// left before it is used to allocate, read or skip.
class TLecteurTLV {
 public:
  explicit TLecteurTLV(platform::TFlux& flux) : flux_(flux) {}

  // Reads one bag, whose depth is niveau, and leaves the stream just after its image, where the
  // enclosing bag's next entry begins. The result adds up the unknown kinds of this bag and of
  // those nested in it.
  std::int32_t Image(TProprietes& sac, int niveau) {
    sac.Vider();
    char signature[6];
    Octets(signature, 6);
    if (std::memcmp(signature, SignatureTLV, 6) != 0) {
      static constexpr char chiffres[] = "0123456789ABCDEF";
      std::string hex;
      // The six bytes found are shown as twelve hexadecimal digits, since they may not be
      // printable: a "T" appears as 54.
      for (char c : signature) {
        hex += chiffres[static_cast<std::uint8_t>(c) >> 4];
        hex += chiffres[static_cast<std::uint8_t>(c) & 15];
      }
      throw EExceptionSauvegardeurTLV(Formater(MsgHeaderTLV, {SignatureTLV, hex}));
    }
    const std::int32_t nombre = Entier32();
    if (nombre < 0) throw EExceptionSauvegardeurTLV(Formater(MsgCompteTLV, {nombre}));
    // The smallest entry has 4 bytes of name length, 1 of name, 1 of kind and 4 of value length.
    // With 35 bytes left at most 3 entries fit, so a count of 4 is refused before the loop starts.
    if (nombre > Reste() / 10) Coupe();  // each entry takes at least 10 bytes
    std::int32_t inconnues = 0;
    for (std::int32_t i = 0; i < nombre; ++i) {
      const std::int32_t longueurNom = Entier32();
      if (longueurNom < 1) throw EExceptionSauvegardeurTLV(std::string(MsgNomVideTLV));
      const std::string nom = platform::DepuisAnsi(Texte(longueurNom));
      std::uint8_t genre = 0;
      Octets(&genre, 1);
      // Done before the value is read, so the recursion below cannot go deeper than
      // ProfondeurMaxProprietes.
      const int profondeur = ProfondeurEntreeProprietes<EExceptionSauvegardeurTLV>(niveau, nom, genre == tvProprietes);
      std::int32_t taille = 0;
      // A nested bag carries no length here; its own signature comes next in the stream.
      if (genre != tvProprietes) {
        taille = Entier32();
        if (taille < 0) throw EExceptionSauvegardeurTLV(std::string(MsgTailleTLV));
        if (taille > Reste()) Coupe();
      }
      switch (genre) {
        case tvInteger:
        case tvCardinal:
        case tvInt64:
        case tvExtended:
        case tvBoolean:
        case tvSet:
        case tvDateTime: {
          // Indexed by kind. The zeros belong to String, Proprietes and Blob, which have other
          // cases and never reach this comparison.
          static constexpr std::int32_t tailles[] = {4, 4, 8, 10, 0, 1, 0, 32, 0, 8};
          if (taille != tailles[genre]) {
            // Skipping the announced length keeps the stream aligned on the next entry: an Int64
            // stored with 4 bytes loses those 4 and the loop goes on.
            Sauter(taille);  // a value of another size is dropped
            break;
          }
          // Sized for the largest fixed kind, the set with its 32 bytes.
          std::uint8_t o[32];
          Octets(o, static_cast<std::size_t>(taille));
          sac.Ajouter(nom, Fixe(static_cast<TypeGenreProp>(genre), o));
          break;
        }
        case tvString: sac.Ajouter(nom, ValeurPropChaine(platform::DepuisAnsi(Texte(taille)))); break;
        case tvBlob: {
          const std::string bloc = Texte(taille);
          sac.Ajouter(nom, TProprietes::TValeurProp::CreateBlob(bloc.data(), static_cast<std::uint32_t>(bloc.size())));
          break;
        }
        case tvProprietes: {
          // The nested bag is read completely before it is handed to sac, so a failure inside it
          // loses that whole nested bag while the earlier entries of sac stay.
          auto sous = CreerPossede<TProprietes>();
          // Starts from profondeur, not niveau, to count the levels a dotted name adds: a bag
          // named "a.b" at level 1 has its content read at level 3.
          inconnues += Image(*sous, profondeur + 1);
          sac.Ajouter(nom, ValeurPropProprietes(std::move(sous)));
          break;
        }
        default:
          // The kind is kept as a raw byte so that a number outside the table, such as 10, arrives
          // here; its length is enough to pass over it.
          ++inconnues;
          Sauter(taille);
          break;
      }
    }
    return inconnues;
  }

 private:
  [[noreturn]] static void Coupe() { throw platform::EErreurFlux(MsgErreurLectureFlux); }
  // Computed again at each call from the stream's size and position, so the stream must know both.
  std::int64_t Reste() { return flux_.Taille() - flux_.Position(); }
  void Octets(void* p, std::size_t n) {
    if (n == 0) return;
    if (static_cast<std::int64_t>(n) > Reste() || flux_.Lire(p, static_cast<std::int64_t>(n)) != static_cast<std::int64_t>(n)) Coupe();
  }
  // The length is compared before the move, so one that passes the end raises the read error and
  // leaves the position alone.
  void Sauter(std::int32_t n) {
    if (n > Reste()) Coupe();
    flux_.Deplacer(n, platform::TOrigine::Courant);
  }
  std::string Texte(std::int32_t n) {
    if (n > Reste()) Coupe();  // checked before anything is allocated
    std::string t(static_cast<std::size_t>(n), '\0');
    Octets(t.data(), t.size());
    return t;
  }
  template <class T>
  static T Petit(const std::uint8_t* o) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<std::uint64_t>(o[i]) << (8 * i);
    T v;
    std::memcpy(&v, &bits, sizeof(T));
    return v;
  }
  std::int32_t Entier32() {
    std::uint8_t o[4];
    Octets(o, 4);
    return Petit<std::int32_t>(o);
  }
  // The bytes must already have the exact size of the kind, which Image checks against its table.
  // Only the seven fixed kinds come here, so the default case can only be the set.
  static TPossede<TProprietes::TValeurProp> Fixe(TypeGenreProp genre, const std::uint8_t* o) {
    using TValeurProp = TProprietes::TValeurProp;
    switch (genre) {
      case tvInteger: return TValeurProp::Create(ValeurPropEntier(Petit<std::int32_t>(o)));
      case tvCardinal: return TValeurProp::Create(ValeurPropCardinal(Petit<std::uint32_t>(o)));
      case tvInt64: return TValeurProp::Create(ValeurPropInt64(Petit<std::int64_t>(o)));
      case tvExtended: return TValeurProp::Create(ValeurPropExtended(EtenduVersDouble(o)));
      case tvBoolean: return TValeurProp::Create(ValeurPropBooleen(o[0]));
      case tvDateTime: return TValeurProp::Create(ValeurPropDateTime(Petit<double>(o)));
      default: return TValeurProp::CreateEnsemble(o, 32);  // a set: its 32 bytes
    }
  }

  platform::TFlux& flux_;
};

// ---- XML

// The general real format with a dot, whatever the settings' separator.
std::string ReelXml(double v) {
  std::string t = platform::FormaterReelGeneral(v);
  std::replace(t.begin(), t.end(), platform::SeparateurDecimal(), '.');
  return t;
}

// Keeps the low four bits only, which lets HexXml pass the whole byte for the second digit: A7
// gives "A" from the shifted byte, then "7".
char ChiffreHexXml(std::uint8_t v) { return "0123456789ABCDEF"[v & 15]; }

std::string HexXml(const std::uint8_t* o, std::size_t n) {
  std::string t;
  t.reserve(2 * n);
  for (std::size_t i = 0; i < n; ++i) {
    t += ChiffreHexXml(o[i] >> 4);
    t += ChiffreHexXml(o[i]);
  }
  return t;
}

int ValeurHexXml(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Fills the bytes from the text's pairs of hexadecimal digits, stopping at the first pair
// that is not two digits or at the end of the bytes.
void LireHexXml(std::string_view t, std::uint8_t* o, std::size_t n) {
  // An odd last digit is ignored: "1F2" fills one byte with 1F. Bytes that are not reached keep
  // their value, so both callers pass a zeroed buffer.
  for (std::size_t i = 0; i < n && 2 * i + 1 < t.size(); ++i) {
    const int h = ValeurHexXml(t[2 * i]), b = ValeurHexXml(t[2 * i + 1]);
    if (h < 0 || b < 0) return;
    o[i] = static_cast<std::uint8_t>(h * 16 + b);
  }
}

// from_chars takes a minus but no plus, so one leading plus is removed first; "+-5" keeps its plus
// and fails. The whole text must be used up, so "12 " fails too, as do an empty text and a number
// out of T's range.
template <class T>
bool LireEntierXml(std::string_view t, T& v) {
  std::string_view s = t;
  if (s.starts_with('+') && s.size() > 1 && s[1] != '-') s.remove_prefix(1);
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// A missing attribute reads as an empty text, which the integer and boolean readers then refuse
// with EConvertError.
std::string ValXml(const platform::TElementXml& e) { return e.Attribut("val").value_or(std::string()); }

// sur64 chooses the accepted range, not only the result: "3000000000" is taken with it and refused
// without it.
std::int64_t EntierXml(const platform::TElementXml& e, bool sur64) {
  const std::string t = ValXml(e);
  std::int64_t v = 0;
  std::int32_t v32 = 0;
  if (sur64 ? !LireEntierXml(t, v) : !LireEntierXml(t, v32)) throw platform::EConvertError(Formater(MsgEntierXML, {t}));
  return sur64 ? v : v32;
}

double ReelLuXml(const platform::TElementXml& e) {
  const std::string t = ValXml(e);
  // What the writer gives for the values that are no numbers reads back.
  if (t == "NAN") return std::numeric_limits<double>::quiet_NaN();
  if (t == "INF") return std::numeric_limits<double>::infinity();
  if (t == "-INF") return -std::numeric_limits<double>::infinity();
  double v = 0;
  if (!platform::LireReel(t, '.', v)) throw platform::EConvertError(Formater(MsgReelXML, {t}));
  return v;
}

// Numbers are tried first and any but 0 is true, which covers the "-1" that EcrireNiveauXml
// writes. Otherwise "true" and "false" are accepted in any mix of ASCII capitals and small
// letters.
bool BooleenXml(const platform::TElementXml& e) {
  const std::string t = ValXml(e);
  std::int64_t v = 0;
  if (LireEntierXml(t, v)) return v != 0;
  std::string minuscules = t;
  std::transform(minuscules.begin(), minuscules.end(), minuscules.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  if (minuscules == "true") return true;
  if (minuscules == "false") return false;
  throw platform::EConvertError(Formater(MsgBooleenXML, {t}));
}

void EcrireNiveauXml(const TProprietes& sac, platform::TElementXml noeud) {
  std::string nom;
  for (int i = 0; i < sac.Nombre(); ++i) {
    const TypeValeurProp v = sac.LireParIndex(i, nom);
    platform::TElementXml e = noeud.AjouterEnfant(BalisesProprietes[v.Genre()]);
    // Stays empty for strings, sets, blobs and nested bags, whose content goes into the element's
    // text or children; no "val" attribute is then written.
    std::string val;
    switch (v.Genre()) {
      case tvInteger: val = std::to_string(v.Entier()); break;
      case tvCardinal: val = std::to_string(v.Cardinal()); break;
      case tvInt64: val = std::to_string(v.Int64()); break;
      case tvExtended: val = ReelXml(v.Extended()); break;
      case tvString: e.SetTexte(v.Chaine()); break;
      case tvBoolean: val = v.Booleen() ? "-1" : "0"; break;
      case tvProprietes: EcrireNiveauXml(*v.Proprietes(), e); break;
      case tvSet: e.SetTexte(HexXml(v.Ensemble().data(), 32)); break;
      case tvBlob: e.SetTexte(HexXml(v.Bloc().data(), v.Bloc().size())); break;
      case tvDateTime: val = ReelXml(v.DateTime()); break;
    }
    e.SetAttribut("nom", nom);
    if (!val.empty()) e.SetAttribut("val", val);
  }
}

void LireNiveauXml(TProprietes& sac, const platform::TElementXml& noeud, int niveau) {
  sac.Vider();
  for (const platform::TElementXml& e : noeud.Enfants()) {
    // An unknown tag raises here and ends the reading, whereas the byte image's reader skips an
    // unknown kind and counts it.
    const TypeGenreProp genre = TSauvegardeurXML::TypeDeBaliseProprietes(e.NomLocal());
    const std::string nom = e.Attribut("nom").value_or(std::string());
    const int profondeur = ProfondeurEntreeProprietes<EExceptionSauvegardeurXML>(niveau, nom, genre == tvProprietes);
    switch (genre) {
      case tvInteger: sac.Ajouter(nom, ValeurPropEntier(static_cast<std::int32_t>(EntierXml(e, false)))); break;
      // Read on 64 bits because a cardinal above 2147483647 does not fit the signed 32-bit range.
      case tvCardinal: sac.Ajouter(nom, ValeurPropCardinal(static_cast<std::uint32_t>(EntierXml(e, true)))); break;
      case tvInt64: sac.Ajouter(nom, ValeurPropInt64(EntierXml(e, true))); break;
      case tvExtended: sac.Ajouter(nom, ValeurPropExtended(ReelLuXml(e))); break;
      case tvDateTime: sac.Ajouter(nom, ValeurPropDateTime(ReelLuXml(e))); break;
      case tvBoolean: sac.Ajouter(nom, ValeurPropBooleen(BooleenXml(e) ? 1 : 0)); break;
      case tvString: sac.Ajouter(nom, ValeurPropChaine(e.Texte().value_or(std::string()))); break;
      case tvSet: {
        // Zeroed because a short text fills only the first bytes: "03" sets the first to 3 and the
        // other 31 stay 0.
        std::uint8_t o[32] = {};
        LireHexXml(e.Texte().value_or(std::string()), o, 32);
        sac.AjouterEnsemble(nom, o, 32);
        break;
      }
      case tvBlob: {
        const std::string t = e.Texte().value_or(std::string());
        // Two digits make a byte, so the text alone fixes the size. A pair that is not hexadecimal
        // ends the filling but not the size: "01ZZ" gives the two bytes 01 and 00.
        std::string bloc(platform::NombreCaracteres(t) / 2, '\0');
        LireHexXml(t, reinterpret_cast<std::uint8_t*>(bloc.data()), bloc.size());
        sac.Ajouter(nom, TProprietes::TValeurProp::CreateBlob(bloc.data(), static_cast<std::uint32_t>(bloc.size())));
        break;
      }
      case tvProprietes: {
        auto sous = CreerPossede<TProprietes>();
        // As in the byte image, the nested bag is complete before sac receives it, and its level
        // includes those added by a dotted name.
        LireNiveauXml(*sous, e, profondeur + 1);
        sac.Ajouter(nom, ValeurPropProprietes(std::move(sous)));
        break;
      }
    }
  }
}

}  // namespace

void TSauvegardeurTLV::EcrireTLV(const TProprietes* sac, platform::TFlux& flux) {
  if (sac != nullptr) TEcrivainTLV(flux).Image(*sac);
}

std::int32_t TSauvegardeurTLV::LireTLV(TProprietes& sac, platform::TFlux& flux) { return TLecteurTLV(flux).Image(sac, 1); }

void TSauvegardeurXML::EcrireProprietesXML(const TProprietes& sac, platform::TElementXml noeud) { EcrireNiveauXml(sac, noeud); }

void TSauvegardeurXML::LireProprietesXML(TProprietes& sac, platform::TElementXml noeud) { LireNiveauXml(sac, noeud, 1); }

TypeGenreProp TSauvegardeurXML::TypeDeBaliseProprietes(std::string_view balise) {
  // The position found is the kind itself: "Set" stands at index 7, which is tvSet.
  for (int i = 0; i < NombreGenresProp; ++i)
    if (balise == BalisesProprietes[i]) return static_cast<TypeGenreProp>(i);
  throw EExceptionSauvegardeurXML(Formater(MsgBaliseXML, {balise}));
}

}  // namespace brevanor
