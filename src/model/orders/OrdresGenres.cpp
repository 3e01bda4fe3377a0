/*
 * Runs the creation, modification, deletion and default-record orders of record kinds from
 * descriptive rows: a row is at once the order's metaclass and the description of its form, fields
 * and extra parameters. Four order classes (creation, unit, array, whole table) hold a pointer to
 * their row and branch on its Forme. A request turns record numbers into idents before it is
 * written and back into numbers after it is read; failures on the way are kept in the order's
 * conversion error. Traiter then hands over to the row's own function if there is one, otherwise
 * to the form's body, which makes its checks before it writes and leaves out its own writes in
 * check-only mode. Array orders delegate to unit orders built from another row of the same kind.
 */
#include "model/orders/OrdresGenres.h"

#include <algorithm>
#include <cstring>

#include "containers/ArraysValeurs.h"
#include "core/objects/Parametre.h"
#include "core/objects/Serialisation.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/Modes.h"
#include "netbase/ReserveOrdres.h"
#include "platform/Flux.h"

namespace brevanor {

namespace {

// Nil both when the order has no table and when its table is not a kind table, so callers test one
// pointer for the two cases.
TNetGenre* ogenTable(const TOrdreDBReseauModal* o) { return dynamic_cast<TNetGenre*>(o->Table()); }

// Guards the bodies below: past this call both the table and its cursor can be used. The caller
// picks the refusal, for instance (5, none) for a creation or (3, number) for a modification.
TNetGenre* ogenTableOuErreur(const TOrdreDBReseauModal* o, std::uint32_t code, std::uint32_t element) {
  TNetGenre* t = ogenTable(o);
  if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(code, element);
  return t;
}

// The row must name a field: Champ is signed, and a negative one would turn into a huge index
// here.
const TChampGenre& ogenChamp(const TClasseOrdreGenre& l) { return l.Genre->Champs[static_cast<std::size_t>(l.Champ)]; }

// A published value into a field of a memory record (a text cut to its width), and back.
void ogenParametreVersChamp(const TSerializable* o, std::int32_t n, const TChampGenre& c, std::uint8_t* article) {
  std::uint8_t* p = article + c.Memoire;
  // The declared parameter type decides first; only SelonForme reaches the second switch, where
  // the field's form decides. ogenChampVersParametre must keep the same cases in the same order,
  // since ogenCopierParametre runs one after the other.
  switch (c.Parametre) {
    case ParametreChamp::Booleen: {
      // The whole field is cleared because it may be wider than one byte: true in a four-byte
      // field gives 01 00 00 00, with nothing left of the former value.
      std::memset(p, 0, c.Octets());
      p[0] = o->GetBooleen(n) ? 1 : 0;
      return;
    }
    case ParametreChamp::Entier: {
      // The low bytes of the signed value.
      const auto v = static_cast<std::uint32_t>(o->GetEntier(n));
      // Lowest byte first, whatever the field's width: -2 in a two-byte field is stored as FE FF.
      for (std::uint32_t i = 0; i < c.Octets(); ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
      return;
    }
    case ParametreChamp::DateHeure: {
      const double v = o->GetDateHeure(n);
      std::memcpy(p, &v, 8);
      return;
    }
    case ParametreChamp::DureeStockee: {
      // The parameter carries the stored form of the duration and the memory record the converted
      // one; the way back uses VersStockee.
      const double v = TypeDureeStockee::DepuisStockee(o->GetDuree(n)).Valeur();
      std::memcpy(p, &v, 8);
      return;
    }
    case ParametreChamp::SelonForme: break;
  }
  switch (c.Forme) {
    case FormeChamp::Reel: {
      const double v = o->GetReel(n);
      std::memcpy(p, &v, 8);
      break;
    }
    case FormeChamp::Texte: EcrireTexteCourt(p, c.Taille, o->GetChaine(n)); break;
    case FormeChamp::Semaines: {
      const std::int64_t v = o->GetInt64(n);
      // Seven bytes hold bits 0 to 55 of the value, lowest first; the top byte of the 64-bit
      // parameter is dropped. 0x0102 gives 02 01 and then five zero bytes.
      for (std::uint32_t i = 0; i < 7; ++i) p[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i));
      break;
    }
    default: {
      // References come through here too, as unsigned numbers. A value wider than its field loses
      // its high bytes: 300 is 2C 01 in two bytes, but 2C alone (44) in one.
      const std::uint32_t v = o->GetCardinal(n);
      for (std::uint32_t i = 0; i < c.Octets(); ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
  }
}

void ogenChampVersParametre(TSerializable* o, std::int32_t n, const TChampGenre& c, const std::uint8_t* article) {
  const std::uint8_t* p = article + c.Memoire;
  // A lambda so that the bytes are gathered only for the cases that want a whole number. It holds
  // for fields of at most four bytes, because shifting a 32-bit value by 32 or more is undefined.
  const auto entier = [&] {
    std::uint32_t v = 0;
    for (std::uint32_t i = 0; i < c.Octets(); ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return v;
  };
  switch (c.Parametre) {
    case ParametreChamp::Booleen: o->SetBooleen(n, entier() != 0); return;
    case ParametreChamp::Entier: o->SetEntier(n, static_cast<std::int32_t>(entier())); return;
    case ParametreChamp::DateHeure: {
      double v = 0;
      std::memcpy(&v, p, 8);
      o->SetDateHeure(n, v);
      return;
    }
    case ParametreChamp::DureeStockee: {
      double v = 0;
      std::memcpy(&v, p, 8);
      o->SetDuree(n, TypeDureeStockee::VersStockee(TDuree(v)));
      return;
    }
    case ParametreChamp::SelonForme: break;
  }
  switch (c.Forme) {
    case FormeChamp::Reel: {
      double v = 0;
      std::memcpy(&v, p, 8);
      o->SetReel(n, v);
      break;
    }
    case FormeChamp::Texte: o->SetChaine(n, LireTexteCourt(p)); break;
    case FormeChamp::Semaines: {
      // Gathered unsigned from seven bytes, so the result lies between 0 and 2^56 - 1 and its top
      // byte is zero.
      std::uint64_t v = 0;
      for (std::uint32_t i = 0; i < 7; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
      o->SetInt64(n, static_cast<std::int64_t>(v));
      break;
    }
    default: o->SetCardinal(n, entier());
  }
}

void ogenCopierParametre(const TSerializable* de, TSerializable* vers, std::int32_t n, const TChampGenre& c) {
  // The value passes through a scratch record, so the copy undergoes the same cuts as a real field
  // write, such as a text shortened to its width. The buffer needs to reach only just past this
  // field: offset 12 with four bytes takes 17 bytes.
  std::vector<std::uint8_t> tampon(c.Memoire + c.Octets() + 1u, 0);
  ogenParametreVersChamp(de, n, c, tampon.data());
  ogenChampVersParametre(vers, n, c, tampon.data());
}

// The value of a field row and its further fields' values (after the value) onto another order
// of the kind whose row takes the same further fields.
void ogenCopierValeurs(const TSerializable* de, TSerializable* vers, const TClasseOrdreGenre& ligne) {
  ogenCopierParametre(de, vers, 0, ogenChamp(ligne));
  // An order built from a row returns that row as its class, which is how the target's own field
  // list is found. The cast gives nil for any other order, and then only parameter 0 has been
  // copied.
  const auto* cible = dynamic_cast<const TClasseOrdreGenre*>(&vers->Classe());
  if (cible == nullptr || !std::ranges::equal(cible->ChampsCreation, ligne.ChampsCreation)) return;
  // Parameter 0 is the value, so the further fields start at 1: with two of them, k = 0 and 1 copy
  // parameters 1 and 2.
  for (std::size_t k = 0; k < ligne.ChampsCreation.size(); ++k)
    ogenCopierParametre(de, vers, static_cast<std::int32_t>(k + 1), ligne.Genre->Champs[ligne.ChampsCreation[k]]);
}

// The extra parameters of an array row (the last ones of the order) onto the same extras of
// another order of the kind (the last ones of its row), by their declared type.
void ogenCopierSupplementaires(const TSerializable* de, TSerializable* vers, const TClasseOrdreGenre& ligne) {
  const auto* cible = dynamic_cast<const TClasseOrdreGenre*>(&vers->Classe());
  if (cible == nullptr) return;
  // Extras are paired by rank and the surplus of the longer list is ignored. The source row's type
  // chooses both the getter and the setter, so extras of equal rank must have the same type in the
  // two rows.
  const std::size_t n = std::min(ligne.Supplementaires.size(), cible->Supplementaires.size());
  // Extras sit at the end of the declared parameters, and the two orders may declare different
  // numbers of them. With 5 declared and 2 extras here the first is 3; with 3 declared and 2
  // extras in the target it is 1, so 3 goes to 1 and 4 to 2.
  const auto depuis = static_cast<std::int32_t>(ligne.ProprietesDeclarees().size() - ligne.Supplementaires.size());
  const auto vers0 = static_cast<std::int32_t>(cible->ProprietesDeclarees().size() - cible->Supplementaires.size());
  for (std::size_t k = 0; k < n; ++k) {
    const auto i = depuis + static_cast<std::int32_t>(k), j = vers0 + static_cast<std::int32_t>(k);
    switch (ligne.Supplementaires[k].genre) {
      case tkFloat:  // a date and time, or a plain real
        // Dates and plain reals share tkFloat, so the class of the parameter object tells them
        // apart; the whole numbers of the default case are split the same way.
        if (dynamic_cast<const TParametreDu<valeurs::TDateTime>*>(de->GetParametres()->Parametre(i)) != nullptr)
          vers->SetDateHeure(j, de->GetDateHeure(i));
        else
          vers->SetReel(j, de->GetReel(i));
        break;
      case tkInt64: vers->SetInt64(j, de->GetInt64(i)); break;
      case tkLString: vers->SetChaine(j, de->GetChaine(i)); break;
      case tkEnumeration: vers->SetBooleen(j, de->GetBooleen(i)); break;  // the Boolean extras
      case tkClass: vers->SetObjet(j, de->GetObjet(i)); break;               // not owned by either
      default:  // the whole numbers, signed or not
        if (dynamic_cast<const TParametreDu<valeurs::Integer>*>(de->GetParametres()->Parametre(i)) != nullptr)
          vers->SetEntier(j, de->GetEntier(i));
        else
          vers->SetCardinal(j, de->GetCardinal(i));
    }
  }
}

std::uint32_t ogenLireU32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  // Copied byte by byte because a field's offset in the record need not be aligned for a 32-bit
  // read.
  std::memcpy(&v, p, 4);
  return v;
}

TNetQo* ogenTableReferencee(TNetBase* base, const char* genre) {
  // Nil without a base, without a kind name, or when the base has no such table. Callers count a
  // nil table as a reference that cannot be resolved.
  return base != nullptr && genre != nullptr ? dynamic_cast<TNetQo*>(base->TableParNom(genre)) : nullptr;
}

// The reference values among the parameters, as idents before the request is written and as
// numbers after it is read; a non-zero value that converts to nothing sets the conversion
// error, which stays set, and so does 0 for a reference that has no none value there.
void ogenConvertirParametres(TOrdreDBReseauModal* o, const TClasseOrdreGenre& l, bool versIdent) {
  // A row marked NumerosBruts sends its numbers as they are, extras included, so no conversion
  // error can arise here.
  if (l.NumerosBruts) return;
  // The fields the parameters give, in order.
  std::vector<std::int32_t> champs;
  // The rank in this list is the parameter number, so the order of the pushes matters. A field row
  // with Champ 4 and further fields 7 and 9 gives parameters 0, 1 and 2; a creation row with 7 and
  // 9 gives 0 and 1.
  if ((l.Forme == FormeOrdre::ModifierChamp || l.Forme == FormeOrdre::ModifierChampTableau) && l.Champ >= 0)
    champs.push_back(l.Champ);
  // A field row adds its further fields only when its value field was pushed; without that one at
  // rank 0 they would be matched with the wrong parameters.
  if (l.Forme == FormeOrdre::Creer || l.Forme == FormeOrdre::Table || !champs.empty())
    for (std::uint8_t c : l.ChampsCreation) champs.push_back(c);
  const TGenreTable& g = *l.Genre;
  // The record the parameters make, so that a reference chosen by another field (a genre)
  // finds its kind.
  std::vector<std::uint8_t> article(g.TailleMemoire, 0);
  if (o->GetParametres() != nullptr)
    for (std::size_t n = 0; n < champs.size(); ++n)
      ogenParametreVersChamp(o, static_cast<std::int32_t>(n), g.Champs[static_cast<std::size_t>(champs[n])], article.data());
  const auto convertir = [&](std::int32_t n, const TChampGenre& c) {
    if (c.Forme != FormeChamp::Reference || o->GetParametres() == nullptr) return;
    const std::uint32_t v = o->GetCardinal(n);
    // Tested before the general rule for 0 on the next lines, which would let the value through
    // without an error.
    if (v == 0 && c.ZeroInconvertible) {
      o->SetErreurConversion(true);
      return;
    }
    if (v == 0 || v == c.Aucun) return;
    const char* genre = GenreDeReferenceDans(g, o->Base(), c, article.data(), true);
    // No kind is selected for this value and the field allows it, so the number travels
    // unconverted instead of counting as a failure.
    if (genre == nullptr && c.BrutHorsSelection) return;
    TNetQo* cible = ogenTableReferencee(o->Base(), genre);
    std::uint32_t r = 0;
    const bool ok = cible != nullptr && cible->Curseur() != nullptr &&
                    (versIdent ? cible->IdentDeNumero(v, r) : cible->NumeroDIdent(v, r));
    // A lookup that succeeds but yields 0 is a failure as well. The parameter becomes 0 and the
    // error flag remembers that this 0 is not a chosen value.
    if (!ok || r == 0) {
      o->SetErreurConversion(true);
      r = 0;
    }
    // The parameter is replaced in the order itself: after a conversion towards idents the order
    // holds idents until the reverse conversion is run.
    o->SetCardinal(n, r);
    if (l.Forme == FormeOrdre::Creer) std::memcpy(article.data() + c.Memoire, &r, 4);  // as the next ones read it
  };
  for (std::size_t n = 0; n < champs.size(); ++n)
    convertir(static_cast<std::int32_t>(n), l.Genre->Champs[static_cast<std::size_t>(champs[n])]);
  // The extras that name a kind: the last parameters of the order.
  const std::size_t publies = l.ProprietesDeclarees().size();
  if (o->GetParametres() == nullptr || publies < l.Supplementaires.size()) return;
  const std::size_t premier = publies - l.Supplementaires.size();
  // The list of kinds may be shorter than the list of extras; extras beyond its end, like those
  // whose kind is nil, keep their raw value.
  for (std::size_t k = 0; k < l.Supplementaires.size() && k < l.GenresSupplementaires.size(); ++k) {
    if (l.GenresSupplementaires[k] == nullptr) continue;
    const auto n = static_cast<std::int32_t>(premier + k);
    TNetQo* table = ogenTableReferencee(o->Base(), l.GenresSupplementaires[k]);
    // A number of that kind converted (0 stays 0); one that does not convert becomes 0 and sets
    // the conversion error.
    const auto traduire = [&](std::uint32_t v) {
      if (v == 0) return v;
      std::uint32_t r = 0;
      const bool ok = table != nullptr && table->Curseur() != nullptr &&
                      (versIdent ? table->IdentDeNumero(v, r) : table->NumeroDIdent(v, r));
      if (!ok || r == 0) {
        o->SetErreurConversion(true);
        r = 0;
      }
      return r;
    };
    // An array of records of that kind: each element travels as its record's ident.
    if (l.Supplementaires[k].genre == tkClass) {
      // The elements are changed in the very array the parameter points to, not in a copy. Zero
      // elements stay 0 and raise no error.
      auto* tableau = dynamic_cast<TArrayOfNumero*>(o->GetObjet(n));
      for (std::int32_t i = 0; tableau != nullptr && i < tableau->NombreElements(); ++i)
        if (const std::uint32_t e = tableau->ElementDeRang(i); e != 0) tableau->SetElementDeRang(i, traduire(e));
      continue;
    }
    if (const std::uint32_t v = o->GetCardinal(n); v != 0) o->SetCardinal(n, traduire(v));
  }
}

// The order reserve of the table's context (none without a base).
TReserveOrdres* ogenReserve(TNetQo* table) {
  return ReserveOrdresDeBase(table != nullptr ? table->GetBase() : nullptr);
}

// A row whose value travels as one byte: its parameter 0 is left out of the published request
// parameters, and the byte follows the inherited request part.
TListeParametresPublies* ogenSansValeurPubliee(TListeParametresPublies* liste, const TClasseOrdreGenre& l) {
  auto* reseau = dynamic_cast<TListeParametresPubliesReseau*>(liste);
  // Only the request mode is withdrawn from the parameter, its other modes stay.
  // ogenEcrireValeurOctet and ogenLireValeurOctet test the same ValeurOctet flag, and the three
  // must agree or the value would travel twice or not at all.
  if (l.ValeurOctet && reseau != nullptr && reseau->NombreElements() > 0)
    if (TParametrePublieReseau* p = reseau->ParametreReseau(0))
      p->GetTableModes().Retirer(&TFSModeRequete::ClasseStatique());
  return liste;
}

// A value declared as a signed integer travels as a signed byte (-1 as 255, read back as -1).
bool ogenValeurOctetSignee(TOrdreDBReseauModal* o) {
  return o->GetParametres() != nullptr &&
         dynamic_cast<const TParametreDu<valeurs::Integer>*>(o->GetParametres()->Parametre(0)) != nullptr;
}

void ogenEcrireValeurOctet(TOrdreDBReseauModal* o, const TClasseOrdreGenre& l, IFormatter* f) {
  if (!l.ValeurOctet) return;
  // The byte is written even when the order has no parameters, as 0, so the reader finds the same
  // length. Only the low byte goes: 300 is sent as 44.
  std::uint8_t octet = 0;
  if (ogenValeurOctetSignee(o))
    octet = static_cast<std::uint8_t>(o->GetEntier(0));
  else if (o->GetParametres() != nullptr)
    octet = static_cast<std::uint8_t>(o->GetCardinal(0));
  (void)f->EcrireTampon(&octet, 1);
}

void ogenLireValeurOctet(TOrdreDBReseauModal* o, const TClasseOrdreGenre& l, IFormatter* f) {
  if (!l.ValeurOctet) return;
  std::uint8_t octet = 0;
  if (f->LireTampon(&octet, 1) != 1) throw platform::EErreurFlux(MsgErreurLectureFlux);
  // The declared type decides how the byte is widened: 200 becomes -56 for a signed integer and
  // stays 200 otherwise.
  if (ogenValeurOctetSignee(o))
    o->SetEntier(0, static_cast<std::int8_t>(octet));
  else
    o->SetCardinal(0, octet);
}

// The order's table when it is one of the order's kind: a stream may name another table, whose
// records are not of the kind's sizes.
TNetQo* ogenTableDuGenre(TOrdreDBReseauModal* o, const TGenreTable& g) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  // Both sizes must match because the callers allocate their buffers from g while the table's own
  // conversion fills them; a larger record would run past their end.
  return t != nullptr && (&t->Genre() == &g || (t->Genre().TailleReseau == g.TailleReseau &&
                                                t->Genre().TailleMemoire == g.TailleMemoire))
             ? t
             : nullptr;
}

// The model record in its wire form, written as the kind's wire size of raw bytes.
void ogenEcrireModele(TOrdreDBReseauModal* o, const TGenreTable& g, const std::vector<std::uint8_t>& modele,
                      IFormatter* f) {
  // This buffer is written whatever happens: after a failed conversion its fixed size still goes
  // out, so what follows in the stream stays where the reader expects it.
  std::vector<std::uint8_t> reseau(g.TailleReseau, 0);
  TNetQo* table = ogenTableDuGenre(o, g);
  if (table == nullptr || modele.size() != g.TailleMemoire) {
    o->SetErreurConversion(true);
  } else if (TErreur* e = table->SerialiserArticle(modele.data(), reseau.data(), 1); e != nullptr) {
    // The conversion hands back an error object that has to be freed here; only the flag is kept,
    // and the refusal comes later from ControlerConversion.
    Liberer(e);
    o->SetErreurConversion(true);
  }
  (void)f->EcrireTampon(reseau.data(), static_cast<std::int32_t>(reseau.size()));
}

// Exactly the wire size of raw bytes.
std::vector<std::uint8_t> ogenLireReseau(const TGenreTable& g, IFormatter* f) {
  std::vector<std::uint8_t> reseau(g.TailleReseau, 0);
  const auto taille = static_cast<std::int32_t>(reseau.size());
  if (f->LireTampon(reseau.data(), taille) != taille) throw platform::EErreurFlux(MsgErreurLectureFlux);
  return reseau;
}

// The wire record into a zero-filled model.
void ogenConvertirModele(TOrdreDBReseauModal* o, const TGenreTable& g, const std::vector<std::uint8_t>& reseau,
                         std::vector<std::uint8_t>& modele) {
  // Sized before anything can fail, so the model has the kind's size even after an error. Its
  // content then counts for nothing, since ogenCreer and ogenModifierSurModele refuse on the
  // conversion error before they use it.
  modele.assign(g.TailleMemoire, 0);
  TNetQo* table = ogenTableDuGenre(o, g);
  if (table == nullptr) {
    o->SetErreurConversion(true);
  } else if (TErreur* e = table->DeserialiserArticle(reseau.data(), modele.data(), 0); e != nullptr) {
    Liberer(e);
    o->SetErreurConversion(true);
  }
}

// For a model that follows the inherited part, when the order's table is already known. A model at
// the head of the stream has to be read and converted in two separate steps.
void ogenLireModele(TOrdreDBReseauModal* o, const TGenreTable& g, std::vector<std::uint8_t>& modele, IFormatter* f) {
  ogenConvertirModele(o, g, ogenLireReseau(g, f), modele);
}

// Each reference of the record (or only the field given) names an existing record; the
// none value passes unless the reference is required.
void ogenControlerReferences(const TGenreTable& g, TNetBase* base, const std::uint8_t* article,
                             std::int32_t seulChamp = -1) {
  for (std::size_t i = 0; i < g.Champs.size(); ++i) {
    const TChampGenre& c = g.Champs[i];
    // With seulChamp at -1 every reference field is checked; otherwise just the one at that rank,
    // so a change of one field is not refused for an old broken reference in another.
    if (c.Forme != FormeChamp::Reference || (seulChamp >= 0 && static_cast<std::size_t>(seulChamp) != i)) continue;
    const std::uint32_t v = ogenLireU32(article + c.Memoire);
    // A required field holding its none value goes on and fails below, because that value never
    // counts as existing.
    if (v == c.Aucun && !c.Requise) continue;
    const char* genre = GenreDeReferenceDans(g, base, c, article, true);
    if (genre == nullptr && c.BrutHorsSelection) continue;
    TNetQo* cible = ogenTableReferencee(base, genre);
    const bool existe = v != c.Aucun && cible != nullptr && cible->Curseur() != nullptr && TypeQo::Existe(cible->Curseur(), v);
    // A field without a code of its own refuses with 11. That code names no element, whereas
    // another code names the missing number: value 42 gives (11, none) or, with code 3, (3, 42).
    const std::uint32_t code = c.Code != 0 ? c.Code : 11;
    if (!existe) LeverErreurParCode(code, code == 11 ? NumeroAucun : v);
  }
}

bool ogenDansIndex(const TIndexGenre& index, std::int32_t champ) {
  return std::find(index.Champs.begin(), index.Champs.end(), champ) != index.Champs.end();
}

// No other record has the record's key in a unique index (or in those holding the field): a
// refusal 37 naming the record that has the key, or, when a record is changed and the kind
// says so, the kind's code naming the record changed.
void ogenControlerCles(TNetGenre* t, const std::uint8_t* article, std::uint32_t soi, std::int32_t seulChamp = -1) {
  // soi is 0 for a creation, which has no record of its own yet; the kind's special code therefore
  // applies only to modifications.
  const std::uint32_t codeModification = soi != 0 ? t->Genre().CodeCleModification : 0;
  for (const TIndexGenre& index : t->Genre().Index) {
    if (!index.Unique || (seulChamp >= 0 && !ogenDansIndex(index, seulChamp))) continue;
    const std::uint32_t n = t->ChercherCle(index.Numero, article);
    // Finding the record itself is no conflict. When 12 is changed and the key is found in 12 the
    // index passes; found in 30, the refusal is (37, 30), or the kind's code with 12.
    if (n == 0 || n == soi) continue;
    if (codeModification != 0) LeverErreurParCode(codeModification, soi);
    LeverErreurParCode(37, n);
  }
}

void ogenControleGenre(TOrdreDBReseauModal* o, TNetGenre* t, const std::uint8_t* article) {
  if (t->Genre().Controle == nullptr) return;
  // Preset so that a check which returns a code without naming an element still gives a refusal
  // with none.
  std::uint32_t element = NumeroAucun;
  const std::uint32_t code = t->Genre().Controle(o, t, article, element);
  if (code != 0) LeverErreurParCode(code, element);
}

std::string ogenLibelle(const TGenreTable& g, const std::uint8_t* article) {
  return g.ChampLibelle >= 0 ? LireTexteCourt(article + g.Champs[static_cast<std::size_t>(g.ChampLibelle)].Memoire)
                             : std::string();
}

// A protected default record: its label is one of the kind's default labels.
bool ogenEstParDefaut(const TGenreTable& g, const std::uint8_t* article) {
  // A kind without a label field has no default records. The comparison is exact, case included,
  // so a default label retyped in another case is no longer recognised here.
  if (g.ChampLibelle < 0) return false;
  const std::string libelle = ogenLibelle(g, article);
  const std::vector<std::string> defauts = LibellesParDefautGenre(g);
  return std::find(defauts.begin(), defauts.end(), libelle) != defauts.end();
}

// The kind's empty article (its ChampVide empty).
bool ogenEstVide(const TGenreTable& g, const std::uint8_t* article) {
  // Emptiness is judged on the first byte of the field alone. Kinds without a ChampVide have no
  // empty article.
  return g.ChampVide >= 0 && article[g.Champs[static_cast<std::size_t>(g.ChampVide)].Memoire] == 0;
}

// A private copy of the current record, taken after the order has moved to it. The bodies change
// and check the copy while the table's buffer still holds the former values to compare with.
std::vector<std::uint8_t> ogenArticleCourant(TNetGenre* t) {
  return {t->Article(), t->Article() + t->Genre().TailleMemoire};
}

std::vector<std::uint8_t> ogenModeleVierge(TOrdreDBReseauModal* o, const TGenreTable& g) {
  // Starts from zeros, so fields that the kind's initialiser does not set are 0. The order is
  // passed along for initialisers that depend on it.
  std::vector<std::uint8_t> modele(g.TailleMemoire, 0);
  if (g.InitialiserModele != nullptr) g.InitialiserModele(o, modele.data());
  return modele;
}

// The creation from a model record: conversion (11), references, keys (37), the kind's
// check; then, unless checking only, the record (5).
void ogenCreer(TOrdreDBReseauModal* o, std::vector<std::uint8_t> modele, std::uint32_t& cree) {
  TNetGenre* t = ogenTableOuErreur(o, 5, NumeroAucun);
  const TGenreTable& g = t->Genre();
  // The model is taken by value and brought to the kind's size: a shorter one is padded with
  // zeros, so an empty model becomes an all-zero record that still has to pass the checks.
  modele.resize(g.TailleMemoire);
  // Before the references, since a reference that failed to convert is now 0 and could pass for a
  // none value or be refused under another code.
  o->ControlerConversion();
  ogenControlerReferences(g, o->Base(), modele.data());
  ogenControlerCles(t, modele.data(), 0);
  ogenControleGenre(o, t, modele.data());
  if (!o->AvecEcriture()) return;
  // The table's buffer is filled only once the checks have passed, because EcrireCreation writes
  // the record from that buffer.
  std::memcpy(t->Article(), modele.data(), g.TailleMemoire);
  o->EcrireCreation(cree);
}

// Whether the field keeps its value in a modification from a model: the position, the
// ident, and the fields of a unique index.
bool ogenChampGarde(const TGenreTable& g, std::size_t i) {
  // The first eight bytes of the record are never taken from a model: fields at offsets 0 and 4
  // are kept, one at 8 can be replaced.
  if (g.Champs[i].Memoire < 8) return true;
  // Keeping the fields of unique indexes is why ogenModifierSurModele makes no key check. If such
  // a field were ever copied, ogenControlerCles would have to be called there.
  return std::any_of(g.Index.begin(), g.Index.end(), [&](const TIndexGenre& index) {
    return index.Unique && ogenDansIndex(index, static_cast<std::int32_t>(i));
  });
}

void ogenModifierSurModele(TOrdreDBReseauUnitaire* o, const std::vector<std::uint8_t>& modele) {
  TNetGenre* t = ogenTableOuErreur(o, 3, o->GetNumeroCible());
  const TGenreTable& g = t->Genre();
  o->ControlerConversion();
  // Unlike a creation, no padding: the model must have exactly the kind's size, because the
  // reference check and the copy below read it at the offsets of the fields.
  if (modele.size() != g.TailleMemoire) LeverErreurParCode(11, NumeroAucun);
  ogenControlerReferences(g, o->Base(), modele.data());
  // Must come before the copy of the current record, which would otherwise hold whatever record
  // the table was on.
  o->AllerAExistant(o->GetNumeroCible());
  std::vector<std::uint8_t> article = ogenArticleCourant(t);
  for (std::size_t i = 0; i < g.Champs.size(); ++i)
    if (!ogenChampGarde(g, i)) {
      const TChampGenre& c = g.Champs[i];
      std::memcpy(article.data() + c.Memoire, modele.data() + c.Memoire, c.Octets());
    }
  // A default record may have its other fields changed but not its label, and the empty article
  // may not be modified at all. The buffer still holds the stored record here, so it gives the
  // former label.
  if ((ogenEstParDefaut(g, t->Article()) && ogenLibelle(g, article.data()) != ogenLibelle(g, t->Article())) ||
      ogenEstVide(g, t->Article()))
    LeverErreurParCode(8, o->GetNumeroCible());
  ogenControleGenre(o, t, article.data());
  if (!o->AvecEcriture()) return;
  std::memcpy(t->Article(), article.data(), g.TailleMemoire);
  o->EcrireModification(o->GetNumeroCible());
}

// Missing 3, protected unless forced 38, then the kind's cascade rows (in the order's mode),
// then the record.
void ogenSupprimer(TOrdreDBReseauUnitaire* o) {
  const std::uint32_t n = o->GetNumeroCible();
  TNetGenre* t = ogenTableOuErreur(o, 3, n);
  o->AllerAExistant(n);
  // Parameter 0 true skips the protection. The test reads the table's buffer, hence the move to
  // the record just before.
  if (!o->GetBooleen(0) && EstArticleProtege(t, t->Article())) LeverErreurParCode(38, n);
  ExecuterCascadesGenre(o, n);
  if (!o->AvecEcriture()) return;
  // The cascades run before the record goes and may have moved the table, so the order goes back
  // to n; a record that is gone by then is refused with code 3 instead of another one being
  // deleted.
  o->AllerAExistant(n);
  o->EcrireSuppression(n);
}

void ogenModifierChamp(TOrdreDBReseauUnitaire* o, const TClasseOrdreGenre& l) {
  TNetGenre* t = ogenTableOuErreur(o, 3, o->GetNumeroCible());
  const TGenreTable& g = t->Genre();
  const TChampGenre& c = ogenChamp(l);
  o->AllerAExistant(o->GetNumeroCible());
  o->ControlerConversion();
  std::vector<std::uint8_t> article = ogenArticleCourant(t);
  // Parameter 0 alone is applied, onto a copy of the stored record, so the checks see the new
  // value together with the unchanged fields.
  ogenParametreVersChamp(o, 0, c, article.data());
  ogenControlerReferences(g, o->Base(), article.data(), l.Champ);
  // The label is compared only when it is the field being changed; any other field of a default
  // record stays editable. The empty article is refused whatever the field.
  if ((l.Champ == g.ChampLibelle && ogenEstParDefaut(g, t->Article()) &&
       ogenLibelle(g, article.data()) != ogenLibelle(g, t->Article())) ||
      ogenEstVide(g, t->Article()))
    LeverErreurParCode(8, o->GetNumeroCible());
  // Only unique indexes that contain the field are searched, and the record's own number is given
  // so that saving an unchanged value is not a conflict.
  ogenControlerCles(t, article.data(), o->GetNumeroCible(), l.Champ);
  ogenControleGenre(o, t, article.data());
  if (!o->AvecEcriture()) return;
  std::memcpy(t->Article(), article.data(), g.TailleMemoire);
  o->EcrireModification(o->GetNumeroCible());
}

// Every record but the protected default ones; a refusal (9) undoes the whole order.
void ogenSupprimerTout(TOrdreDBReseauModal* o) {
  TNetGenre* t = ogenTableOuErreur(o, 9, NumeroAucun);
  std::vector<std::uint32_t> numeros;
  // The numbers are gathered before any deletion because positions shift: once position 1 of three
  // is deleted, the former second record is at 1, and a walk by position would miss it.
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) numeros.push_back(TypeQo::ArticleALaPosition(t->Curseur(), p, 0));
  for (std::uint32_t n : numeros) {
    o->AllerAExistant(n);
    if (EstArticleProtege(t, t->Article())) continue;
    ExecuterCascadesGenre(o, n);
    // Goes on to the next record instead of returning, so a check-only run still examines the
    // whole table and its cascades.
    if (!o->AvecEcriture()) continue;
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  }
}

// Each default label without its record gets one; errors under (module, 7, none).
TResultat* ogenCreerParDefaut(TOrdreDBReseauModal* o) {
  TNetGenre* t = ogenTable(o);
  // A missing table, or one without a cursor, counts as nothing to do and gives success, unlike
  // the other bodies, which raise a refusal.
  if (t == nullptr || t->Curseur() == nullptr) return nullptr;
  const TGenreTable& g = t->Genre();
  TResultatParCode* cumul = nullptr;
  if (g.ChampLibelle < 0 || g.ParDefaut.empty()) return nullptr;
  const TChampGenre& champ = g.Champs[static_cast<std::size_t>(g.ChampLibelle)];
  // An index of the label alone finds a record of the label whatever its case.
  std::int32_t index = 0;
  for (const TIndexGenre& i : g.Index)
    if (i.Unique && i.Champs.size() == 1 && i.Champs[0] == g.ChampLibelle) index = i.Numero;
  for (const std::string& libelle : LibellesParDefautGenre(g)) {
    bool existe = false;
    std::vector<std::uint8_t> article(g.TailleMemoire);
    if (index != 0) {
      EcrireTexteCourt(article.data() + champ.Memoire, champ.Taille, libelle);
      existe = t->ChercherCle(index, article.data()) != 0;
    }
    // Also runs after an index search that found nothing, as an exact comparison of labels; existe
    // in the condition stops it at the first match.
    for (std::uint32_t p = 1; p <= t->NombreArticles() && !existe; ++p) {
      TypeQo::LireALaPosition(t->Curseur(), 0, p, article.data());
      existe = ogenLibelle(g, article.data()) == libelle;
    }
    if (existe) continue;
    std::vector<std::uint8_t> modele = ogenModeleVierge(o, g);
    EcrireTexteCourt(modele.data() + champ.Memoire, champ.Taille, libelle);
    std::uint32_t cree = 0;
    // One run of the common shape per label, so a refused label goes into the cumulated result and
    // the following ones are still tried. In check-only mode ogenCreer stops before writing, so
    // the missing records are checked but not created.
    TResultat* r = o->TraiterForme(g.Module, 5, NumeroAucun, [&] { ogenCreer(o, modele, cree); });
    (void)TResultatParCode::AjouterSiErreur(r, cumul, g.Module, 7, NumeroAucun);
  }
  return cumul;
}

std::vector<std::uint8_t> ogenModeleDeParametres(TOrdreDBReseauModal* o, const TClasseOrdreGenre& l) {
  const TGenreTable& g = *l.Genre;
  std::vector<std::uint8_t> modele = ogenModeleVierge(o, g);
  std::int32_t n = 0;
  // Parameter n feeds the n-th entry of ChampsCreation: for the list 3, 7, parameter 0 goes to
  // field 3 and parameter 1 to field 7. ogenConvertirParametres counts the same way, and the two
  // must stay in step.
  for (std::uint8_t c : l.ChampsCreation) ogenParametreVersChamp(o, n++, g.Champs[c], modele.data());
  return modele;
}

}  // namespace

// ---------------------------------------------------------------------------
// Metaclasses

const TClasse& TOrdreGenreCreation::ClasseStatique() {
  // The generic class of the creations made from rows; orders themselves answer with their row
  // instead. constinit guarantees constant initialisation, so the object can be used while other
  // static objects are being built.
  static constinit const TClasse classe{"TOrdreGenreCreation", &TOrdreDBReseauCreation::ClasseStatique, nullptr};
  return classe;
}
const TClasse& TOrdreGenreUnitaire::ClasseStatique() {
  static constinit const TClasse classe{"TOrdreGenreUnitaire", &TOrdreDBReseauUnitaire::ClasseStatique, nullptr};
  return classe;
}
const TClasse& TOrdreGenreTableau::ClasseStatique() {
  static constinit const TClasse classe{"TOrdreGenreTableau", &TOrdreDBReseauTableau::ClasseStatique, nullptr};
  return classe;
}
const TClasse& TOrdreGenreModal::ClasseStatique() {
  static constinit const TClasse classe{"TOrdreGenreModal", &TOrdreDBReseauModal::ClasseStatique, nullptr};
  return classe;
}
// An order's class is its row, not the generic class above. LigneDeOrdre and the copying helpers
// depend on it to get from an order back to its description. The row is not copied, so it must
// outlive the order.
const TClasse& TOrdreGenreCreation::Classe() const { return *Ligne; }
const TClasse& TOrdreGenreUnitaire::Classe() const { return *Ligne; }
const TClasse& TOrdreGenreTableau::Classe() const { return *Ligne; }
const TClasse& TOrdreGenreModal::Classe() const { return *Ligne; }

const TClasse& ClasseOrdreGenreModal() { return TOrdreGenreModal::ClasseStatique(); }
const TClasse& ClasseOrdreGenreCreation() { return TOrdreGenreCreation::ClasseStatique(); }
const TClasse& ClasseOrdreGenreUnitaire() { return TOrdreGenreUnitaire::ClasseStatique(); }
const TClasse& ClasseOrdreGenreTableau() { return TOrdreGenreTableau::ClasseStatique(); }

TObject* TClasseOrdreGenre::CreerVierge() const {
  // The grouping of forms into four classes is repeated in CreerOrdreGenre, which builds with a
  // table and the reserve; a new form has to be added to both switches under the same class.
  switch (Forme) {
    case FormeOrdre::CreerSurModele:
    case FormeOrdre::Creer: return new TOrdreGenreCreation(*this);
    case FormeOrdre::ModifierSurModele:
    case FormeOrdre::Supprimer:
    case FormeOrdre::Unitaire:
    case FormeOrdre::ModifierChamp: return new TOrdreGenreUnitaire(*this);
    case FormeOrdre::SupprimerTableau:
    case FormeOrdre::Tableau:
    case FormeOrdre::ModifierChampTableau: return new TOrdreGenreTableau(*this);
    case FormeOrdre::SupprimerTout:
    case FormeOrdre::Table:
    case FormeOrdre::ParDefaut: return new TOrdreGenreModal(*this);
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Creation

TOrdreGenreCreation::TOrdreGenreCreation(const TClasseOrdreGenre& ligne, TNetQo* table, std::uint8_t mode)
    : TOrdreDBReseauCreation(table, mode), Ligne(&ligne) {}

namespace {

// The array parameter of a creation: its count, then each record's ident (one that has none
// written 0, the conversion error set); read back element by element, strictly.
void ogenEcrireTableau(TOrdreDBReseauModal* o, const char* genre, const std::vector<std::uint32_t>& numeros,
                       IFormatter* f) {
  TNetQo* cible = ogenTableReferencee(o->Base(), genre);
  // The count goes first and one ident follows per number, even a failed one, so the reader can
  // rely on the count.
  f->EcrireEntier(static_cast<std::int32_t>(numeros.size()));
  for (std::uint32_t n : numeros) {
    std::uint32_t ident = 0;
    // Here 0 is an error too, unlike in the parameters, where it can mean no reference.
    if (n == 0 || cible == nullptr || cible->Curseur() == nullptr || !cible->IdentDeNumero(n, ident) || ident == 0) {
      o->SetErreurConversion(true);
      ident = 0;
    }
    f->EcrireCardinal(ident);
  }
}
void ogenLireTableau(TOrdreDBReseauModal* o, const char* genre, std::vector<std::uint32_t>& numeros, IFormatter* f) {
  const TLectureStricte strict(f);
  numeros.clear();
  std::int32_t compte = 0;
  // The count comes from the stream, so a short read or a negative value throws. No room is
  // reserved from it: the list grows only with idents really read, and a count that is too large
  // ends at the first short read.
  if (f->LireEntier(compte) != 4 || compte < 0) throw platform::EErreurFlux(MsgErreurLectureFlux);
  TNetQo* cible = ogenTableReferencee(o->Base(), genre);
  for (std::int32_t i = 0; i < compte; ++i) {
    std::uint32_t ident = 0, n = 0;
    if (f->LireCardinal(ident) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
    if (ident == 0 || cible == nullptr || cible->Curseur() == nullptr || !cible->NumeroDIdent(ident, n) || n == 0) {
      o->SetErreurConversion(true);
      n = 0;
    }
    numeros.push_back(n);
  }
}

}  // namespace

void TOrdreGenreCreation::SerialiserModeRequete(IFormatter* f) {
  const bool modele = Ligne->Forme == FormeOrdre::CreerSurModele;
  if (modele && Ligne->ModeleEnTete) ogenEcrireModele(this, *Ligne->Genre, Modele, f);
  // Before the inherited part, so that what it writes of the parameters already holds idents.
  ogenConvertirParametres(this, *Ligne, true);
  TOrdreDBReseauCreation::SerialiserModeRequete(f);
  if (modele && !Ligne->ModeleEnTete) ogenEcrireModele(this, *Ligne->Genre, Modele, f);
  if (Ligne->TableauIdents != nullptr) ogenEcrireTableau(this, Ligne->TableauIdents, Tableau, f);
}

void TOrdreGenreCreation::DeserialiserModeRequete(IFormatter* f) {
  const bool modele = Ligne->Forme == FormeOrdre::CreerSurModele;
  std::vector<std::uint8_t> reseau;
  // A model at the head comes before the inherited part that gives the table needed to convert it.
  // Its raw bytes are set aside here and converted once that part has been read.
  if (modele && Ligne->ModeleEnTete) reseau = ogenLireReseau(*Ligne->Genre, f);
  TOrdreDBReseauCreation::DeserialiserModeRequete(f);
  if (modele && Ligne->ModeleEnTete)
    ogenConvertirModele(this, *Ligne->Genre, reseau, Modele);
  else if (modele)
    ogenLireModele(this, *Ligne->Genre, Modele, f);
  ogenConvertirParametres(this, *Ligne, false);
  if (Ligne->TableauIdents != nullptr) ogenLireTableau(this, Ligne->TableauIdents, Tableau, f);
}

void TOrdreGenreCreation::SerialiserModeReponse(IFormatter* f) {
  TOrdreDBReseauCreation::SerialiserModeReponse(f);
  if (Ligne->ReponseIdents != nullptr) ogenEcrireTableau(this, Ligne->ReponseIdents, ListeReponse, f);
}

void TOrdreGenreCreation::DeserialiserModeReponse(IFormatter* f) {
  TOrdreDBReseauCreation::DeserialiserModeReponse(f);
  if (Ligne->ReponseIdents != nullptr) ogenLireTableau(this, Ligne->ReponseIdents, ListeReponse, f);
}

TResultat* TOrdreGenreCreation::Traiter() {
  // A row's own function replaces the form's body entirely: none of the checks in ogenCreer run
  // unless that function sees to them.
  if (Ligne->Traiter != nullptr) return Ligne->Traiter(this);
  return TraiterSelonForme();
}

TResultat* TOrdreGenreCreation::TraiterSelonForme() {
  // Cleared before the run so that a failed or check-only creation leaves 0; ogenExecuterProcedure
  // takes a non-zero number as a record to move to.
  NumeroCree = 0;
  return TraiterForme(Ligne->Genre->Module, 5, NumeroAucun, [this] {
    // Creer builds its model from the parameters at this moment, the other form uses the model
    // stored in the order. ogenCreer receives a copy, so the stored model is unchanged and can
    // serve again.
    ogenCreer(this, Ligne->Forme == FormeOrdre::Creer ? ogenModeleDeParametres(this, *Ligne) : Modele, NumeroCree);
  });
}

// ---------------------------------------------------------------------------
// Unit

TOrdreGenreUnitaire::TOrdreGenreUnitaire(const TClasseOrdreGenre& ligne, TNetQo* table, std::uint8_t mode)
    : TOrdreDBReseauUnitaire(table, mode), Ligne(&ligne) {}

void TOrdreGenreUnitaire::SerialiserModeRequete(IFormatter* f) {
  // A row with its own Requete writes its data through it, and no model travels. The same
  // condition stands in the reading method, where a difference would shift the rest of the stream.
  const bool modele = Ligne->Forme == FormeOrdre::ModifierSurModele && Ligne->Requete == nullptr;
  if (modele && Ligne->ModeleEnTete) ogenEcrireModele(this, *Ligne->Genre, Modele, f);
  ogenConvertirParametres(this, *Ligne, true);
  TOrdreDBReseauUnitaire::SerialiserModeRequete(f);
  if (modele && !Ligne->ModeleEnTete) ogenEcrireModele(this, *Ligne->Genre, Modele, f);
  if (Ligne->Requete != nullptr) Ligne->Requete->Ecrire(this, f);
  ogenEcrireValeurOctet(this, *Ligne, f);
}

TListeParametresPublies* TOrdreGenreUnitaire::CreerParametres() {
  return ogenSansValeurPubliee(TOrdreDBReseauUnitaire::CreerParametres(), *Ligne);
}

void TOrdreGenreUnitaire::DeserialiserModeRequete(IFormatter* f) {
  const bool modele = Ligne->Forme == FormeOrdre::ModifierSurModele && Ligne->Requete == nullptr;
  std::vector<std::uint8_t> reseau;
  if (modele && Ligne->ModeleEnTete) reseau = ogenLireReseau(*Ligne->Genre, f);
  TOrdreDBReseauUnitaire::DeserialiserModeRequete(f);
  if (modele && Ligne->ModeleEnTete)
    ogenConvertirModele(this, *Ligne->Genre, reseau, Modele);
  else if (modele)
    ogenLireModele(this, *Ligne->Genre, Modele, f);
  if (Ligne->Requete != nullptr) Ligne->Requete->Lire(this, f);
  ogenLireValeurOctet(this, *Ligne, f);
  // Last, because the value byte must already be in parameter 0 and the inherited part must have
  // given the base in which idents are looked up.
  ogenConvertirParametres(this, *Ligne, false);
}

TResultat* TOrdreGenreUnitaire::Traiter() {
  if (Ligne->Traiter != nullptr) return Ligne->Traiter(this);
  return TraiterSelonForme();
}

TResultat* TOrdreGenreUnitaire::TraiterSelonForme() {
  // The code under which the error of a nested order is filed: 9 for a deletion, 4 for other unit
  // forms. Refusals raised directly by the bodies carry their own codes.
  const std::uint32_t code = Ligne->Forme == FormeOrdre::Supprimer ? 9 : 4;
  return TraiterForme(Ligne->Genre->Module, code, NumeroCible, [this] {
    switch (Ligne->Forme) {
      case FormeOrdre::ModifierSurModele: ogenModifierSurModele(this, Modele); break;
      case FormeOrdre::Supprimer: ogenSupprimer(this); break;
      case FormeOrdre::Unitaire: AllerAExistant(NumeroCible); break;  // its work is the row's Traiter
      default: ogenModifierChamp(this, *Ligne);
    }
  });
}

// ---------------------------------------------------------------------------
// Array

TOrdreGenreTableau::TOrdreGenreTableau(const TClasseOrdreGenre& ligne, TArrayOfNumero* tableau, TNetQo* table,
                                       std::uint8_t mode)
    : TOrdreDBReseauTableau(tableau, table, mode), Ligne(&ligne) {}

void TOrdreGenreTableau::SerialiserModeRequete(IFormatter* f) {
  ogenConvertirParametres(this, *Ligne, true);
  TOrdreDBReseauTableau::SerialiserModeRequete(f);
  ogenEcrireValeurOctet(this, *Ligne, f);
}

void TOrdreGenreTableau::DeserialiserModeRequete(IFormatter* f) {
  TOrdreDBReseauTableau::DeserialiserModeRequete(f);
  ogenLireValeurOctet(this, *Ligne, f);
  ogenConvertirParametres(this, *Ligne, false);
}

TListeParametresPublies* TOrdreGenreTableau::CreerParametres() {
  return ogenSansValeurPubliee(TOrdreDBReseauTableau::CreerParametres(), *Ligne);
}

TResultat* TOrdreGenreTableau::Traiter() {
  if (Ligne->Traiter != nullptr) return Ligne->Traiter(this);
  return TraiterSelonForme();
}

void TOrdreGenreTableau::SerialiserModeReponse(IFormatter* f) {
  TOrdreDBReseauTableau::SerialiserModeReponse(f);
  if (Ligne->ReponseIdents != nullptr) ogenEcrireTableau(this, Ligne->ReponseIdents, ListeReponse, f);
}

void TOrdreGenreTableau::DeserialiserModeReponse(IFormatter* f) {
  TOrdreDBReseauTableau::DeserialiserModeReponse(f);
  if (Ligne->ReponseIdents != nullptr) ogenLireTableau(this, Ligne->ReponseIdents, ListeReponse, f);
}

TResultat* TOrdreGenreTableau::TraiterSelonForme() {
  // A failed conversion refuses the array as a whole. CreerOrdreUnitaire does not hand the error
  // flag down, so without this test the unit orders would apply the 0 left by the failure to the
  // elements.
  if (ErreurConversion)
    return TraiterForme(Ligne->Genre->Module, CodeErreurTableau(), NumeroAucun, [this] { ControlerConversion(); });
  return TOrdreDBReseauTableau::Traiter();
}

TOrdreDBReseauUnitaire* TOrdreGenreTableau::CreerOrdreUnitaire(std::uint8_t mode) {
  const TClasseOrdreGenre* unitaire = Ligne->ClasseUnitaire != nullptr ? LigneOrdreDuGenre(*Ligne->Genre, Ligne->ClasseUnitaire) : nullptr;
  // Without a unit row, or with a name that is not an order of this kind, there is no unit order
  // to give.
  if (unitaire == nullptr) return nullptr;
  auto* o = CreerOrdre<TOrdreGenreUnitaire>(ogenReserve(TableOrdre), *unitaire, TableOrdre, mode);
  // A unit order starts on the table's current record; 0 removes that target, and the array run
  // then gives it the elements one by one.
  o->SetNumeroCible(0);
  if (Ligne->Forme == FormeOrdre::ModifierChampTableau) {
    ogenCopierValeurs(this, o, *Ligne);
    ogenCopierSupplementaires(this, o, *Ligne);  // the further parameters after the value
  } else if (Ligne->Forme == FormeOrdre::Tableau)
    ogenCopierSupplementaires(this, o, *Ligne);
  else {
    // An array deletion never forces: a protected default record in the array is refused by its
    // unit order with code 38 and ends up among the failed numbers.
    if (unitaire->Forme == FormeOrdre::Supprimer) o->SetBooleen(0, false);  // ForcerSiParDefaut
    // The extras of an array deletion are handed down (to a deletion of the kind's own too).
    ogenCopierSupplementaires(this, o, *Ligne);
  }
  return o;
}

std::uint32_t TOrdreGenreTableau::ModuleGenre() const { return Ligne->Genre->Module; }

std::uint32_t TOrdreGenreTableau::CodeErreurTableau() const {
  return Ligne->Forme == FormeOrdre::SupprimerTableau ? 9 : 4;
}

TOrdreDBReseauTableau* TOrdreGenreTableau::CreerCopieControle() {
  // The copy is in mode 1 and points to the same array, which it does not own, so this order's
  // array must outlive it.
  auto* copie = CreerOrdre<TOrdreGenreTableau>(ogenReserve(TableOrdre), *Ligne, Tableau, TableOrdre, 1);
  if (Ligne->Forme == FormeOrdre::ModifierChampTableau) ogenCopierValeurs(this, copie, *Ligne);
  ogenCopierSupplementaires(this, copie, *Ligne);
  // The copied parameters are already converted, so a failure can no longer be seen in them; the
  // flag has to be carried over for the copy to refuse as this order would.
  copie->SetErreurConversion(ErreurConversion);
  return copie;
}

// ---------------------------------------------------------------------------
// Whole table

TOrdreGenreModal::TOrdreGenreModal(const TClasseOrdreGenre& ligne, TNetQo* table, std::uint8_t mode)
    : TOrdreDBReseauModal(table, mode), Ligne(&ligne) {}

// The creation of default records is made of separate creations, and those that succeeded are kept
// when another one fails; the other whole-table forms are undone as one.
bool TOrdreGenreModal::TransactionEntiere() const { return Ligne->Forme != FormeOrdre::ParDefaut; }

void TOrdreGenreModal::SerialiserModeRequete(IFormatter* f) {
  ogenConvertirParametres(this, *Ligne, true);
  TOrdreDBReseauModal::SerialiserModeRequete(f);
  // Puts the numbers back once the request is written, so the order can still be used in place. A
  // reference that failed stays 0 and its error flag stays set.
  ogenConvertirParametres(this, *Ligne, false);
}

void TOrdreGenreModal::DeserialiserModeRequete(IFormatter* f) {
  TOrdreDBReseauModal::DeserialiserModeRequete(f);
  ogenConvertirParametres(this, *Ligne, false);
}

TResultat* TOrdreGenreModal::Traiter() {
  // Tested before the row's own function, so a Table row's function can count on converted
  // parameters.
  if (Ligne->Forme == FormeOrdre::Table && ErreurConversion)
    return TraiterForme(Ligne->Genre->Module, 11, NumeroAucun, [this] { ControlerConversion(); });
  if (Ligne->Traiter != nullptr) return Ligne->Traiter(this);
  if (Ligne->Forme == FormeOrdre::Table) return nullptr;  // a declaration without its Traiter is refused
  if (Ligne->Forme == FormeOrdre::ParDefaut) return ogenCreerParDefaut(this);
  if (Ligne->ClasseUnitaire != nullptr)
    return TraiterForme(Ligne->Genre->Module, 9, NumeroAucun, [this] {
      // The numbers are listed before the first unit order runs, so the deletions cannot disturb
      // the walk. The static cast requires the order's table to be a kind table.
      ExecuterSurReferencants(this, Ligne->Genre->Nom, Ligne->ClasseUnitaire,
                              NumerosSelonIndex(static_cast<TNetGenre*>(Table()), 0), {}, 9, NumeroAucun);
    });
  return TraiterForme(Ligne->Genre->Module, 9, NumeroAucun, [this] { ogenSupprimerTout(this); });
}

// ---------------------------------------------------------------------------

const TClasseOrdreGenre* LigneOrdreDuGenre(const TGenreTable& genre, std::string_view classe) {
  // The kind's own rows come first, then the register of class names. A row found there counts
  // only if it belongs to this same kind, so a name taken from another kind gives nil.
  if (const TClasseOrdreGenre* ligne = genre.Ordre(classe)) return ligne;
  const auto* ligne = dynamic_cast<const TClasseOrdreGenre*>(TGestionnaireNomsDeClasse::Trouver(classe));
  return ligne != nullptr && ligne->Genre == &genre ? ligne : nullptr;
}

TOrdreDBReseauModal* CreerOrdreGenre(const TGenreTable& genre, std::string_view classe, TNetQo* table,
                                     std::uint8_t mode, TArrayOfNumero* tableau) {
  const TClasseOrdreGenre* ligne = LigneOrdreDuGenre(genre, classe);
  // An unknown name gives nil, which ExecuterOrdreGenre and ExecuterCreationGenre accept and
  // answer with false. The array matters only to the three array forms and is passed on as it is,
  // not copied.
  if (ligne == nullptr) return nullptr;
  switch (ligne->Forme) {
    case FormeOrdre::CreerSurModele:
    case FormeOrdre::Creer:
      return CreerOrdre<TOrdreGenreCreation>(ogenReserve(table), *ligne, table, mode);
    case FormeOrdre::ModifierSurModele:
    case FormeOrdre::Supprimer:
    case FormeOrdre::Unitaire:
    case FormeOrdre::ModifierChamp:
      return CreerOrdre<TOrdreGenreUnitaire>(ogenReserve(table), *ligne, table, mode);
    case FormeOrdre::SupprimerTableau:
    case FormeOrdre::Tableau:
    case FormeOrdre::ModifierChampTableau:
      return CreerOrdre<TOrdreGenreTableau>(ogenReserve(table), *ligne, tableau, table, mode);
    case FormeOrdre::SupprimerTout:
    case FormeOrdre::Table:
    case FormeOrdre::ParDefaut:
      return CreerOrdre<TOrdreGenreModal>(ogenReserve(table), *ligne, table, mode);
  }
  return nullptr;
}

const TClasseOrdreGenre* LigneDeOrdre(const TObject* ordre) {
  // Nil for a nil order and for one that was not built from a row, whose class is an ordinary
  // TClasse.
  return ordre != nullptr ? dynamic_cast<const TClasseOrdreGenre*>(&ordre->Classe()) : nullptr;
}

namespace {
// Runs the order of a procedure; a record it created becomes current. With `creation`, true
// only when the order succeeded and its new record exists.
bool ogenExecuterProcedure(TOrdreDBReseauModal* ordre, TResultatParCode** resultat, bool creation) {
  // Cleared first, so the caller never reads an old result, even when there is no order to run.
  if (resultat != nullptr) *resultat = nullptr;
  if (ordre == nullptr) return false;
  // Takes ownership: the order is freed on every way out, an exception included, and the caller
  // must not use it after the call.
  TPossede<TOrdreDBReseauModal> o(ordre);
  TResultat* r = o->Executer();
  const auto* creee = dynamic_cast<const TOrdreDBReseauCreation*>(o.get());
  // The created number and the table are read while the order is alive; creee points into it and
  // is dangling after the reset below.
  const std::uint32_t cree = creee != nullptr ? creee->GetNumeroCree() : 0;
  TNetQo* table = o->Table();
  const bool succes = TResultatParCode::Succes(r, resultat);
  o.reset();
  // The move to the new record can fail although the order succeeded: a creation then returns
  // false, while the plain procedure still returns true.
  const bool courant = succes && cree != 0 && table != nullptr && table->Curseur() != nullptr &&
                       TypeQo::AllerA(table->Curseur(), cree);
  return creation ? courant : succes;
}
}  // namespace

bool ExecuterOrdreGenre(TOrdreDBReseauModal* ordre, TResultatParCode** resultat) {
  return ogenExecuterProcedure(ordre, resultat, false);
}

bool ExecuterCreationGenre(TOrdreDBReseauModal* ordre, TResultatParCode** resultat) {
  return ogenExecuterProcedure(ordre, resultat, true);
}

TResultat* ModifierReferenceGenre(TOrdreDBReseauModal* o, std::uint32_t module, std::span<const TChampGenre> champs,
                                  bool zeroAdmis) {
  // The order must be a unit order built from a row that names a field, and champs must be the
  // field list which that row's Champ indexes.
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const TChampGenre& c = champs[static_cast<std::size_t>(LigneDeOrdre(o)->Champ)];
  const std::uint32_t valeur = o->GetCardinal(0);
  return o->TraiterForme(module, 4, n, [&] {
    // A non-zero value must exist in the field's kind. 0 passes unless the field is required and
    // zeroAdmis is false; it is then looked up like any number, and if not found the refusal is
    // (11, 0).
    if (o->GetErreurConversion() ||
        ((valeur != 0 || (c.Requise && !zeroAdmis)) && !ExisteDansGenre(o->Base(), c.Genre, valeur)))
      LeverErreurParCode(11, valeur);
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    o->AllerAExistant(n);
    // The four bytes go straight into the table's buffer, which EcrireModification then writes.
    // Neither ogenControlerCles nor the kind's Controle is called on this path.
    std::memcpy(o->Tampon() + c.Memoire, &valeur, sizeof valeur);
    o->EcrireModification(n);
  });
}

}  // namespace brevanor
