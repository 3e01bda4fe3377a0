// The procedures every forecast link kind shares: searches by the pair, the orders run on a
// link or on several, walks from one end that a visitor may delete under, the dump.
#include "model/forecast/LiensPrevision.h"

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

// Folds three cases into one null: no base, no table of that kind, or a table without a cursor.
// Callers then need a single test before searching.
TNetGenre* liensTable(const TGenreTable& genre, TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, genre.Nom) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The kind's row of that form (a field order: of that field).
std::string_view liensOrdre(const TGenreTable& genre, FormeOrdre forme, std::int32_t champ = ChampLienEffectif) {
  // The field counts only for the two field-change forms, since a kind may have several rows of
  // the same form. For ModifierChamp with ChampLienSecond (2), the headcount row (field 3) is
  // passed over. For other forms the default field is ignored and the first row of that form wins.
  const bool parChamp = forme == FormeOrdre::ModifierChamp || forme == FormeOrdre::ModifierChampTableau;
  for (const TClasseOrdreGenre& o : genre.Ordres)
    if (o.Forme == forme && (!parChamp || o.Champ == champ)) return o.Nom();
  // A kind that does not declare the order yields an empty name, which the callers pass on
  // untested.
  return "";
}

}  // namespace

namespace detail {

// Existence is tested first, so the kind's own Valide is called only for a number that names a
// record.
bool BoutValide(const TReferenceLien& r, TNetGenre* table, const void* article, bool premier) {
  const auto* lien = static_cast<const TypeLienPrevision*>(article);
  const std::uint32_t n = premier ? lien->Premier : lien->Second;
  return ExisteDansGenre(table->GetBase(), r.Genre, n) && (r.Valide == nullptr || r.Valide(table->GetBase(), n));
}

// Runs only the Valide tests, not the existence test. The first end is tried before the second, so
// when both are refused the first one's code is answered. The element is written only on a
// refusal; 0 means accepted.
std::uint32_t ControleLien(const TDescriptionLien& d, TOrdreDBReseauModal*, TNetGenre* table, const void* article,
                           std::uint32_t& element) {
  const auto* lien = static_cast<const TypeLienPrevision*>(article);
  for (const auto& [r, n] : {std::pair{&d.Premier, lien->Premier}, std::pair{&d.Second, lien->Second}})
    if (r->Valide != nullptr && !r->Valide(table->GetBase(), n)) {
      element = n;
      return r->Code;
    }
  return 0;
}

// The parameter names a valid record (its code with it otherwise), the target exists (3),
// then, unless checking only, the end is written (4, also when the pair is another link's).
TResultat* ChangerBoutLien(const TDescriptionLien& d, bool premier, TOrdreDBReseauModal* o) {
  // The cast requires a unit order, which the ChangerPremier and ChangerSecond rows are, both
  // having the form ModifierChamp.
  auto* u = static_cast<TOrdreDBReseauUnitaire*>(o);
  const TChangementLien& c = premier ? d.ChangerPremier : d.ChangerSecond;
  const TReferenceLien& r = premier ? d.Premier : d.Second;
  const std::uint32_t valeur = o->GetCardinal(0);
  return o->TraiterForme(d.Module, 4, u->GetNumeroCible(), [&] {
    // The conversion error is tested before the value is used, and existence before Valide. Any of
    // the three failures gives the same code, with the value as its element.
    if (o->GetErreurConversion() || !ExisteDansGenre(o->Base(), r.Genre, valeur) ||
        (r.Valide != nullptr && !r.Valide(o->Base(), valeur)))
      LeverErreurParCode(c.Code, valeur);
    o->AllerAExistant(u->GetNumeroCible());
    // A check-only run ends here, once the parameter and the target are both known to be good,
    // leaving the link unwritten.
    if (!o->AvecEcriture()) return;
    auto* lien = reinterpret_cast<TypeLienPrevision*>(o->Tampon());
    (premier ? lien->Premier : lien->Second) = valeur;
    o->EcrireModification(u->GetNumeroCible());
  });
}

}  // namespace detail

TNetGenre* TableLien(const TGenreTable& genre, TNetBase* base) { return liensTable(genre, base); }

void InitialiserLien(TypeLienPrevision& lien) { lien = TypeLienPrevision{}; }

// The key is a cleared record with only its two ends filled. The fields are set by name, so
// callers give (first, second) even for a kind whose index 3 is ordered (second, first).
bool ChercherLien(const TGenreTable& genre, TNetBase* base, std::uint32_t premier, std::uint32_t second) {
  TNetGenre* t = liensTable(genre, base);
  if (t == nullptr) return false;
  TypeLienPrevision cle;
  cle.Premier = premier;
  cle.Second = second;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  // Number 0 means no such pair; the table is moved to a link only for a nonzero number.
  return n != 0 && t->AllerA(n);
}

std::uint32_t NumeroLien(const TGenreTable& genre, TNetBase* base, std::uint32_t premier, std::uint32_t second) {
  TNetGenre* t = liensTable(genre, base);
  // The guard must exist before the search moves the table. The link's number is read while the
  // table still stands on it, and the position is put back afterwards, when the guard is
  // destroyed.
  const TPositionGardee garde(t);
  return ChercherLien(genre, base, premier, second) ? NumeroCourantTable(t) : 0;
}

bool CreerLien(const TGenreTable& genre, TNetBase* base, std::uint32_t premier, std::uint32_t second,
               std::int32_t effectif, TResultatParCode** resultat, std::uint8_t mode) {
  // Parameters are set by position: 0 and 1 are the two ends, in the order of ChampsCreation. A
  // null order is not filled in, but still goes to the execution call, which supplies the return
  // value.
  TOrdreDBReseauModal* o = OrdreGenreDeBase(genre, base, liensOrdre(genre, FormeOrdre::Creer), mode);
  if (o != nullptr) {
    o->SetCardinal(0, premier);
    o->SetCardinal(1, second);
    if (genre.Champs.size() > ChampLienEffectif) o->SetEntier(2, effectif);
  }
  // Mode 1 runs as a plain order; the other modes go through the creation call.
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}

bool CreerLienDepuisModele(const TGenreTable& genre, TNetBase* base, const TypeLienPrevision& modele,
                           TResultatParCode** resultat) {
  return CreerSurModeleGenre(genre, base, liensOrdre(genre, FormeOrdre::CreerSurModele), &modele, resultat, 0);
}

bool SupprimerLien(const TGenreTable& genre, TNetBase* base, std::uint32_t numero, TResultatParCode** resultat,
                   std::uint8_t mode) {
  // Parameter 0 of the deletion order is a Boolean, passed as false here.
  return ExecuterSurArticleGenre(genre, base, liensOrdre(genre, FormeOrdre::Supprimer), numero, resultat, mode,
                                 [](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); });
}

bool SupprimerLiens(const TGenreTable& genre, TNetBase* base, const std::vector<std::uint32_t>& numeros,
                    TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(genre, base, liensOrdre(genre, FormeOrdre::SupprimerTableau), numeros, resultat,
                                 mode);
}

bool ModifierEffectifLien(const TGenreTable& genre, TNetBase* base, std::uint32_t numero, std::int32_t effectif,
                          TResultatParCode** resultat, std::uint8_t mode) {
  // No field is named because liensOrdre defaults to the headcount. The value is signed, hence
  // SetEntier, where the ends use SetCardinal.
  return ExecuterSurArticleGenre(genre, base, liensOrdre(genre, FormeOrdre::ModifierChamp), numero, resultat, mode,
                                 [effectif](TOrdreDBReseauModal* o) { o->SetEntier(0, effectif); });
}

bool ModifierEffectifLiens(const TGenreTable& genre, TNetBase* base, const std::vector<std::uint32_t>& numeros,
                           std::int32_t effectif, TResultatParCode** resultat, std::uint8_t mode) {
  // One headcount is given to the order and applies to the whole list of links.
  return ExecuterSurTableauGenre(genre, base, liensOrdre(genre, FormeOrdre::ModifierChampTableau), numeros, resultat,
                                 mode, [effectif](TOrdreDBReseauModal* o) { o->SetEntier(0, effectif); });
}

bool ModifierSecondLien(const TGenreTable& genre, TNetBase* base, std::uint32_t numero, std::uint32_t second,
                        TResultatParCode** resultat, std::uint8_t mode) {
  // The field must be named here, or the headcount row would be looked for. The row found is
  // handled by ChangerBoutLien, which reads the new end as parameter 0.
  return ExecuterSurArticleGenre(genre, base, liensOrdre(genre, FormeOrdre::ModifierChamp, ChampLienSecond), numero,
                                 resultat, mode, [second](TOrdreDBReseauModal* o) { o->SetCardinal(0, second); });
}

std::vector<std::uint32_t> LiensDe(const TGenreTable& genre, TNetBase* base, CoteLien cote, std::uint32_t reference) {
  TNetGenre* t = liensTable(genre, base);
  if (t == nullptr) return {};
  const std::uint8_t champ = cote == CoteLien::Premier ? ChampLienPremier : ChampLienSecond;
  // The pair index starts with the first reference, unless the kind lists the second first.
  const bool premierEn3 = genre.Index.empty() || genre.Index[0].Champs.front() == ChampLienPremier;
  // Chooses the index whose leading field is the requested end. Usually Premier uses 3 and Second
  // uses 4. With PaireSecondPremier, index 3 starts with field 2, so premierEn3 is false: Second
  // gives false == false and uses 3, while Premier uses 4.
  const bool index3 = (cote == CoteLien::Premier) == premierEn3;
  return ArticlesReferencantSelonIndex(t, index3 ? 3 : 4, genre.Champs[champ].Nom, reference);
}

std::vector<std::uint32_t> AutresBoutsDe(const TGenreTable& genre, TNetBase* base, CoteLien cote,
                                         std::uint32_t reference) {
  TNetGenre* t = liensTable(genre, base);
  std::vector<std::uint32_t> bouts;
  const char* autre = genre.Champs[cote == CoteLien::Premier ? ChampLienSecond : ChampLienPremier].Nom;
  // The table needs no null test of its own: without one LiensDe returns an empty list and the
  // loop is skipped.
  for (std::uint32_t n : LiensDe(genre, base, cote, reference)) {
    std::uint32_t v = 0;
    // A link whose other end cannot be read is left out, so the result may be shorter than that of
    // LiensDe and should not be matched to it by position.
    if (LireNombreChampGenre(t, n, autre, v)) bouts.push_back(v);
  }
  return bouts;
}

bool PourChaqueLien(const TGenreTable& genre, TNetBase* base, CoteLien cote, std::uint32_t reference,
                    const std::function<bool(std::uint32_t lien)>& visiteur) {
  TNetGenre* t = liensTable(genre, base);
  // False is also the answer when no visit asked to stop, so it does not tell a missing table from
  // a completed walk.
  if (t == nullptr) return false;
  const TChampGenre& autre = genre.Champs[cote == CoteLien::Premier ? ChampLienSecond : ChampLienPremier];
  // Stays null when the other end's field names no kind; the walk is still made, with a null table
  // for that end.
  TNetGenre* table = autre.Genre != nullptr ? TableDuGenre(base, autre.Genre) : nullptr;
  return ParcourirArticlesGenre(t, LiensDe(genre, base, cote, reference), visiteur, table,
                                autre.Nom);
}

std::string DecrireLienCourant(const TGenreTable& genre, TNetBase* base, std::uint64_t champs,
                               std::string_view suffixe, std::int32_t retrait, std::int32_t profondeur,
                               bool parIdent) {
  TNetGenre* t = liensTable(genre, base);
  // Describes whichever link the table stands on, so the caller must position it first.
  // ChercherLien does that; NumeroLien does not, as it restores the earlier position.
  return DecrireArticle(t, NumeroCourantTable(t), champs, suffixe, retrait, profondeur, parIdent);
}

}  // namespace brevanor
