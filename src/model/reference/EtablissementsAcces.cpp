// The accessors of the establishment table, the kinds of establishment read through their
// table, the text dump and the procedures.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ParametresModele.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Etablissements.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Casse.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TEt = TypeEtablissement;

// One instance hangs on each application context, so the services live and die with that context
// and not with the process.
struct TServicesEtablissementsEtat : TContexteApplication::IExtension {
  TServicesEtablissements Services;
};
// Only the address of this constant is used, as the key of the extension; its value is never read.
const char etaCle = 0;

// Reads record n by number through the table's cursor. False when the table is null, the number
// does not exist or the read fails, so loops can call it without checks of their own.
bool etaLire(TNetGenre* t, std::uint32_t n, TEt& e) {
  // Reset before anything can fail: a loop reusing one variable would otherwise see the previous
  // record after a failed read.
  e = TEt{};
  return t != nullptr && t->Existe(n) && TypeQo::LireArticle(t->Curseur(), n, &e);
}

// Number of the record the table stands on, or 0 for no table, no cursor or a number that no
// longer exists. Callers use 0 as "none".
std::uint32_t etaCourant(TNetBase* base) {
  TNetGenre* t = TEtablissement::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
  return t->Existe(n) ? n : 0;
}

// Read without a success flag: a missing establishment comes back as a default record, so
// accessors built on this return that record's default fields. Use etaLire or Lire where absence
// must be told apart.
TEt etaLu(TNetBase* base, std::uint32_t n) {
  TEt e;
  (void)etaLire(TEtablissement::Table(base), n, e);
  return e;
}

// Upper-cases by code point through UTF-32, so a letter stored on several bytes is converted
// whole.
std::string etaMajuscules(std::string_view texte) {
  return platform::DepuisUtf32(platform::Majuscules(platform::VersUtf32(texte)));
}

// The first establishment of that rank (index 3).
std::uint32_t etaDeRang(TNetBase* base, std::int32_t rang) {
  TNetGenre* t = TEtablissement::Table(base);
  TEt e;
  // The rank is compared on the record itself and the walk goes on past numbers that cannot be
  // read. When several establishments share a rank, the order of index 3 decides which one is
  // returned; 0 means none has it.
  for (std::uint32_t n : NumerosSelonIndex(t, 3))
    if (etaLire(t, n, e) && e.RangEtablissement == rang) return n;
  return 0;
}

// The table of kinds is reached by its name; callers must be ready for a null pointer.
TNetGenre* etaGenres(TNetBase* base) { return TableDuGenre(base, "GENREETABLISSEMENT"); }

// Builds the order named by classe on the establishment table, without running it. Null when the
// table is missing, so callers test the order before setting its parameters.
TOrdreDBReseauModal* etaOrdre(TNetBase* base, const char* classe, std::uint8_t mode, std::uint32_t cible = 0) {
  TNetGenre* t = TEtablissement::Table(base);
  if (t == nullptr) return nullptr;
  TOrdreDBReseauModal* o = CreerOrdreGenre(GenreEtablissement, classe, t, mode);
  // A dynamic_cast of a null pointer gives null, so a failed creation passes through here
  // untouched. An order that is not unitary has no target and leaves cible unused.
  if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(o)) u->SetNumeroCible(cible);
  return o;
}

// Copies the record byte for byte into the order, which then holds its own copy: the caller's
// record need not outlive the call. This works only while TypeEtablissement stays a flat structure
// with no pointer or string of its own. False means that the order is of neither class that
// carries a model.
bool etaModele(TOrdreDBReseauModal* o, const TEt& modele) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(o)) {
    c->Modele.assign(p, p + sizeof modele);
    return true;
  }
  if (auto* u = dynamic_cast<TOrdreGenreUnitaire*>(o)) {
    u->Modele.assign(p, p + sizeof modele);
    return true;
  }
  return false;
}

}  // namespace

// Creates the services on the first call for a context and returns the same object afterwards. The
// reference must not be kept longer than the context.
TServicesEtablissements& ServicesEtablissements(TContexteApplication& contexte) {
  // The static_cast holds because etaCle is private to this unit and only this function stores an
  // extension under its address.
  auto* e = static_cast<TServicesEtablissementsEtat*>(contexte.Extension(&etaCle));
  if (e == nullptr) {
    auto nouveau = std::make_unique<TServicesEtablissementsEtat>();
    // The raw pointer is taken before the move, since nouveau is empty afterwards.
    e = nouveau.get();
    contexte.DefinirExtension(&etaCle, std::move(nouveau));
  }
  return e->Services;
}

// Reads the label through the table's description instead of a C++ structure: the field is found
// by name, then its text is read at the offset the description gives. An empty string stands for a
// blank label as well as for a missing table, kind or text field.
std::string LibelleGenreEtablissement(TNetBase* base, std::uint32_t genre) {
  TNetGenre* t = etaGenres(base);
  if (t == nullptr || !t->Existe(genre)) return {};
  const std::int32_t champ = t->Genre().Champ("Libelle");
  // The sign is tested before the cast, as a negative position would become a huge index. The form
  // is tested too, because the bytes are read below as a short text.
  if (champ < 0 || t->Genre().Champs[static_cast<std::size_t>(champ)].Forme != FormeChamp::Texte) return {};
  // Sized from the description, so that the whole record fits even if the structure of the kinds
  // gains fields.
  std::vector<std::uint8_t> article(t->Genre().TailleMemoire);
  if (!TypeQo::LireArticle(t->Curseur(), genre, article.data())) return {};
  return LireTexteCourt(article.data() + t->Genre().Champs[static_cast<std::size_t>(champ)].Memoire);
}

bool ExisteGenreEtablissement(TNetBase* base, std::uint32_t genre) {
  TNetGenre* t = etaGenres(base);
  return t != nullptr && t->Existe(genre);
}

// A missing table and a missing kind both give the "unknown" dump text, so the result still shows
// which number was asked for.
std::string DecrireArticleGenreEtablissement(TNetBase* base, std::uint32_t genre, std::uint64_t champs,
                                             std::int32_t retrait, bool avecIdents) {
  TNetGenre* t = etaGenres(base);
  if (t == nullptr || !t->Existe(genre)) return DumpInconnu("GenreEtablissement", genre, retrait, {});
  return DecrireArticle(t, genre, champs, {}, retrait, 0, avecIdents);
}

TNetGenre* TEtablissement::Table(TNetBase* base) { return TableDuGenre(base, GenreEtablissement.Nom); }

bool TEtablissement::Lire(TNetBase* base, std::uint32_t etablissement, TypeEtablissement& article) {
  return etaLire(Table(base), etablissement, article);
}

// The main establishment is the one of rank 0. This moves the table onto it, whereas
// NumeroPrincipal only returns its number.
bool TEtablissement::ChercherPrincipal(TNetBase* base) { return ChercherParRang(base, 0); }

std::uint32_t TEtablissement::NumeroPrincipal(TNetBase* base) { return etaDeRang(base, 0); }

// Converts a record just read in another table: when its field at decalageForme is not zero, the
// main establishment's number goes into the field at decalageEtablissement and the first field is
// cleared. For instance a first field of 5 with main establishment 2 becomes 0 and 2. The cleared
// field makes the next reading stop at the first test, so a saved record is converted once. The
// outcome of the write is not reported: the result is null on each path.
TResultat* TEtablissement::VersPrincipalApresLecture(TNetGenre* table, std::uint32_t numero, std::size_t decalageForme,
                                                     std::size_t decalageEtablissement) {
  auto* article = static_cast<std::uint8_t*>(table->Article());
  std::uint32_t forme = 0;
  // A null article leaves forme at 0, and the next test then returns before the pointer is used.
  // The offsets are plain byte counts, hence memcpy, which needs no alignment.
  if (article != nullptr) std::memcpy(&forme, article + decalageForme, sizeof forme);
  // The cursor must still stand on numero, because the write below goes to the current record;
  // otherwise another record would be overwritten.
  if (forme == 0 || TypeQo::ArticleCourant(table->Curseur()) != numero) return nullptr;
  const std::uint32_t principal = NumeroPrincipal(table->GetBase());
  std::memcpy(article + decalageEtablissement, &principal, sizeof principal);
  forme = 0;
  std::memcpy(article + decalageForme, &forme, sizeof forme);
  (void)TypeQo::EcrireCourant(table->Curseur());
  return nullptr;
}

bool TEtablissement::ChercherParRang(TNetBase* base, std::int32_t rang) {
  const std::uint32_t n = etaDeRang(base, rang);
  // A number other than 0 proves that the table exists, as etaDeRang finds nothing on a null
  // table; the second call to Table needs no test.
  return n != 0 && Table(base)->AllerA(n);
}

bool TEtablissement::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroDIdent(base, ident);
  return n != 0 && Table(base)->AllerA(n);
}

// Looks the number up by key in index 4 instead of walking the table. Only the number is filled in
// the key record.
std::uint32_t TEtablissement::NumeroDeNumeroRNE(TNetBase* base, std::string_view numero) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TEt cle;
  // Same cut as in ModifierNumeroRNE, so a text longer than the field is searched in the form in
  // which it would have been stored.
  EcrireTexteCourt(&cle.NumeroRNE, LongueurNumeroRNE, platform::PremiersCaracteres(numero, LongueurNumeroRNE));
  return t->ChercherCle(4, &cle);
}

bool TEtablissement::ChercherParNumeroRNE(TNetBase* base, std::string_view numero) {
  const std::uint32_t n = NumeroDeNumeroRNE(base, numero);
  return n != 0 && Table(base)->AllerA(n);
}

bool TEtablissement::AllerA(TNetBase* base, std::uint32_t etablissement) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->AllerA(etablissement);
}

bool TEtablissement::Existe(TNetBase* base, std::uint32_t etablissement) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(etablissement);
}

// A table whose cursor is not open counts as empty.
std::uint32_t TEtablissement::NombreArticles(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr ? t->NombreArticles() : 0;
}

bool TEtablissement::PlusieursEtablissements(TNetBase* base) { return NombreArticles(base) > 1; }

std::uint32_t TEtablissement::NumeroCourant(TNetBase* base) { return etaCourant(base); }

bool TEtablissement::EstPrincipalCourant(TNetBase* base) {
  const std::uint32_t n = etaCourant(base);
  // The number is tested first, so that the rank of a default record is never taken for that of a
  // main establishment.
  return n != 0 && etaLu(base, n).RangEtablissement == 0;
}

std::uint32_t TEtablissement::GetIdent(TNetBase* base, std::uint32_t etablissement) {
  return TNetQo::IdentDeNumeroDe(Table(base), etablissement);
}

std::uint32_t TEtablissement::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

// First kind, in index 0 order, whose label is blank; 0 when there is none.
std::uint32_t TEtablissement::NumeroGenreVide(TNetBase* base) {
  TNetGenre* t = etaGenres(base);
  for (std::uint32_t n : NumerosSelonIndex(t, 0))
    if (LibelleGenreEtablissement(base, n).empty()) return n;
  return 0;
}

// Without a table the answer is 0; with a table but no main establishment, it is the value of a
// default record.
std::uint8_t TEtablissement::GetOrigineConstruction(TNetBase* base) {
  return Table(base) != nullptr ? etaLu(base, NumeroPrincipal(base)).OrigineConstruction : 0;
}

std::uint8_t TEtablissement::GetStatutPrincipal(TNetBase* base) { return etaLu(base, NumeroPrincipal(base)).Statut; }

std::uint8_t TEtablissement::GetStatut(TNetBase* base, std::uint32_t etablissement) {
  return etaLu(base, etablissement).Statut;
}

bool TEtablissement::GetSensible(TNetBase* base, std::uint32_t etablissement) {
  return etaLu(base, etablissement).Sensible != 0;
}

bool TEtablissement::PrincipalSansNumeroRNE(TNetBase* base) {
  const std::uint32_t n = NumeroPrincipal(base);
  // False when there is no main establishment: without the test on n, the default record would be
  // examined in its place.
  return n != 0 && etaLu(base, n).NumeroRNE.Longueur == 0;
}

// Compares both sides upper-cased, one establishment after another, so "ab1" finds a stored "AB1".
// The argument is cut to the field's width first, as a longer text could equal no stored number.
bool TEtablissement::NumeroRNEExiste(TNetBase* base, std::string_view numero) {
  const std::string cherche = etaMajuscules(platform::PremiersCaracteres(numero, LongueurNumeroRNE));
  TNetGenre* t = Table(base);
  TEt e;
  for (std::uint32_t n : NumerosSelonIndex(t, 3))
    if (etaLire(t, n, e) && etaMajuscules(LireTexteCourt(&e.NumeroRNE)) == cherche) return true;
  return false;
}

std::uint32_t TEtablissement::NombreAvecNumeroRNE(TNetBase* base) {
  TNetGenre* t = Table(base);
  TEt e;
  std::uint32_t nombre = 0;
  for (std::uint32_t n : NumerosSelonIndex(t, 0))
    if (etaLire(t, n, e) && e.NumeroRNE.Longueur != 0) ++nombre;
  return nombre;
}

// An establishment counts once its DateFichiersGEP is other than 0.
std::uint32_t TEtablissement::NombreAvecDonneesAdministration(TNetBase* base) {
  TNetGenre* t = Table(base);
  TEt e;
  std::uint32_t n = 0;
  for (std::uint32_t numero : NumerosSelonIndex(t, 0))
    if (etaLire(t, numero, e) && e.DateFichiersGEP != 0) ++n;
  return n;
}

bool TEtablissement::AuMoinsUnEtablissementGEP(TNetBase* base) { return NombreAvecDonneesAdministration(base) != 0; }

// Both conditions bear on the whole table: with two establishments of which one has a date, the
// answer is false.
bool TEtablissement::UnSeulEtablissementGEP(TNetBase* base) {
  return NombreArticles(base) == 1 && AuMoinsUnEtablissementGEP(base);
}

std::string TEtablissement::GetNom(TNetBase* base, std::uint32_t etablissement) {
  TEt e;
  return Lire(base, etablissement, e) ? LireTexteCourt(&e.Nom) : std::string();
}
std::string TEtablissement::GetNomCourant(TNetBase* base) { return GetNom(base, etaCourant(base)); }
// Goes through etaLu, so with no current establishment the text is that of a default record.
std::string TEtablissement::GetAdresseCourant(TNetBase* base) {
  const TEt e = etaLu(base, etaCourant(base));
  return LireTexteCourt(&e.Adresse);
}
std::string TEtablissement::GetGenre(TNetBase* base, std::uint32_t etablissement) {
  TEt e;
  return Lire(base, etablissement, e) ? LibelleGenreEtablissement(base, e.GenreEtablissement) : std::string();
}
std::string TEtablissement::GetGenreCourant(TNetBase* base) { return GetGenre(base, etaCourant(base)); }
std::string TEtablissement::GetNumeroRNE(TNetBase* base, std::uint32_t etablissement) {
  TEt e;
  return Lire(base, etablissement, e) ? LireTexteCourt(&e.NumeroRNE) : std::string();
}
std::string TEtablissement::GetNumeroRNECourant(TNetBase* base) { return GetNumeroRNE(base, etaCourant(base)); }
std::string TEtablissement::GetCPCourant(TNetBase* base) {
  const TEt e = etaLu(base, etaCourant(base));
  return LireTexteCourt(&e.CP);
}
std::string TEtablissement::GetVille(TNetBase* base, std::uint32_t etablissement) {
  TEt e;
  return Lire(base, etablissement, e) ? LireTexteCourt(&e.Ville) : std::string();
}
std::string TEtablissement::GetVilleCourant(TNetBase* base) { return GetVille(base, etaCourant(base)); }
std::string TEtablissement::GetAcademie(TNetBase* base, std::uint32_t etablissement) {
  TEt e;
  return Lire(base, etablissement, e) ? LireTexteCourt(&e.Academie) : std::string();
}
std::string TEtablissement::GetAcademieCourant(TNetBase* base) { return GetAcademie(base, etaCourant(base)); }
std::string TEtablissement::GetTelSecretariatCourant(TNetBase* base) {
  const TEt e = etaLu(base, etaCourant(base));
  return LireTexteCourt(&e.TelSecretariat);
}
std::string TEtablissement::GetDateFichiersGEP(TNetBase* base, std::uint32_t etablissement, const std::string& format) {
  TEt e;
  // The date is tested before formatting, so a record without one gives an empty string and not a
  // formatted zero.
  return Lire(base, etablissement, e) && e.DateFichiersGEP > 0 ? FormaterDateModele(format, e.DateFichiersGEP)
                                                               : std::string();
}
std::string TEtablissement::GetDateFichiersGEPCourant(TNetBase* base, const std::string& format) {
  return GetDateFichiersGEP(base, etaCourant(base), format);
}
std::string TEtablissement::GetCheminExportMorVane(TNetBase* base, std::uint32_t etablissement) {
  TEt e;
  return Lire(base, etablissement, e) ? LireTexteCourt(&e.CheminExportMorVane) : std::string();
}
std::string TEtablissement::GetCheminExportMorVaneCourant(TNetBase* base) {
  return GetCheminExportMorVane(base, etaCourant(base));
}
// Gives for instance "College Les Tilleuls - X1". The pattern is applied even when there is no
// current establishment, while GetLibelle returns an empty string for a missing one.
std::string TEtablissement::GetLibelleCompletCourant(TNetBase* base) {
  const TEt e = etaLu(base, etaCourant(base));
  return Formater("%s %s - %s", {LibelleGenreEtablissement(base, e.GenreEtablissement), LireTexteCourt(&e.Nom),
                                 LireTexteCourt(&e.NumeroRNE)});
}
std::string TEtablissement::GetLibelle(TNetBase* base, std::uint32_t etablissement) {
  TEt e;
  if (!Lire(base, etablissement, e)) return {};
  return Formater("%s %s", {LibelleGenreEtablissement(base, e.GenreEtablissement), LireTexteCourt(&e.Nom)});
}
std::string TEtablissement::GetLibelleCourant(TNetBase* base) { return GetLibelle(base, etaCourant(base)); }

// Moves the table onto each establishment in index order before calling the visitor, which may
// therefore use the accessors of the current record. The visitor returns true to stop, and that
// true is passed on; false means that the walk reached its end. Numbers the table cannot go to are
// skipped.
bool TEtablissement::PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = Table(base);
  // Must be declared before the loop and live through it, because AllerA changes the position that
  // the table's other users share.
  const TPositionGardee garde(t);
  for (std::uint32_t n : NumerosSelonIndex(t, index))
    if (t->AllerA(n) && visiteur(n)) return true;
  return false;
}

bool TEtablissement::PourChaqueDeGenre(TNetBase* base, std::uint32_t genre,
                                       const std::function<bool(std::uint32_t)>& visiteur) {
  // Other kinds yield false without calling the visitor, which PourChaque takes as "go on".
  return PourChaque(base, 0, [&](std::uint32_t n) { return etaLu(base, n).GenreEtablissement == genre && visiteur(n); });
}

// The kind is the current record of the table of kinds, not that of the current establishment.
// False covers both the lack of a current kind and a walk that no visitor stopped.
bool TEtablissement::PourChaqueDeGenreCourant(TNetBase* base, const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* genres = etaGenres(base);
  if (genres == nullptr || genres->Curseur() == nullptr) return false;
  const std::uint32_t genre = TypeQo::ArticleCourant(genres->Curseur());
  return genres->Existe(genre) && PourChaqueDeGenre(base, genre, visiteur);
}

std::vector<std::uint32_t> TEtablissement::EtablissementsDeGenre(TNetBase* base, std::uint32_t genre) {
  std::vector<std::uint32_t> numeros;
  (void)PourChaqueDeGenre(base, genre, [&](std::uint32_t n) {
    numeros.push_back(n);
    // Returning true here would end the walk at the first match and give a list of one number.
    return false;
  });
  return numeros;
}

std::string TEtablissement::Decrire(TNetBase* base, std::uint32_t etablissement, std::uint64_t champs,
                                    std::string_view suffixe, std::int32_t retrait, bool avecIdents, bool avecDetail) {
  TNetGenre* t = Table(base);
  if (t == nullptr || !t->Existe(etablissement)) return DumpInconnu("Etablissement", etablissement, retrait, suffixe);
  std::string texte = DecrireArticle(t, etablissement, champs, suffixe, retrait, 0, avecIdents);
  const TEt e = etaLu(base, etablissement);
  // The kind's own description is added only if detail is asked for, bit 6 of champs is set and
  // the establishment has a kind. With champs 64 it appears, with 32 it does not. It starts on a
  // new line, two columns further in: a retrait of 4 becomes 6.
  if (avecDetail && (champs & (1ull << 6)) != 0 && e.GenreEtablissement != 0)
    texte += "\r\n" + DecrireArticleGenreEtablissement(base, e.GenreEtablissement, 0, retrait + 2, avecIdents);
  return texte;
}

std::string TEtablissement::DecrireCourant(TNetBase* base, std::uint64_t champs, std::string_view suffixe,
                                           std::int32_t retrait, bool avecIdents, bool avecDetail) {
  return Decrire(base, etaCourant(base), champs, suffixe, retrait, avecIdents, avecDetail);
}

bool TEtablissement::CreerParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(etaOrdre(base, "TOrdreCreerEtablissementsParDefaut", mode), resultat);
}

bool TEtablissement::CreerSurModele(TNetBase* base, const TypeEtablissement& modele, TResultatParCode** resultat,
                                    std::uint8_t mode) {
  TOrdreDBReseauModal* o = etaOrdre(base, "TOrdreCreerEtablissementSurModele", mode);
  // The model has to be in the order before it runs. This creation goes through
  // ExecuterCreationGenre, unlike the other orders here.
  if (o != nullptr) (void)etaModele(o, modele);
  return ExecuterCreationGenre(o, resultat);
}

bool TEtablissement::ModifierSurModele(TNetBase* base, std::uint32_t etablissement, const TypeEtablissement& modele,
                                       TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = etaOrdre(base, "TOrdreModifierEtablissementSurModele", mode, etablissement);
  if (o != nullptr) (void)etaModele(o, modele);
  return ExecuterOrdreGenre(o, resultat);
}

bool TEtablissement::ModifierRang(TNetBase* base, std::uint32_t etablissement, std::int32_t rang,
                                  TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = etaOrdre(base, "TOrdreModifierRangEtablissementEtablissement", mode, etablissement);
  // The order's parameter is unsigned: a negative rank travels with its bits unchanged, -1 as
  // 4294967295, and has to be cast back on reading.
  if (o != nullptr) o->SetCardinal(0, static_cast<std::uint32_t>(rang));
  return ExecuterOrdreGenre(o, resultat);
}

bool TEtablissement::ModifierNumeroRNE(TNetBase* base, std::uint32_t etablissement, std::string_view numero,
                                       TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = etaOrdre(base, "TOrdreModifierNumeroRNEEtablissement", mode, etablissement);
  // Cut before it enters the order, so the parameter never exceeds the field.
  if (o != nullptr) o->SetChaine(0, platform::PremiersCaracteres(numero, LongueurNumeroRNE));
  return ExecuterOrdreGenre(o, resultat);
}

bool TEtablissement::Supprimer(TNetBase* base, std::uint32_t etablissement, bool forcerSiParDefaut,
                               TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = etaOrdre(base, "TOrdreSupprimerEtablissement", mode, etablissement);
  // The flag is only handed over as parameter 0; whether a default establishment may go is decided
  // when the order runs.
  if (o != nullptr) o->SetBooleen(0, forcerSiParDefaut);
  return ExecuterOrdreGenre(o, resultat);
}

}  // namespace brevanor
