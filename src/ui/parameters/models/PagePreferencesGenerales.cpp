/*
 * Holds the program-wide switches in the user's settings store and carries out the page's actions
 * on the current base. An action that passes its checks writes through the services or through a
 * base setter, then calls Actualiser, so the public fields show what is stored and not what was
 * asked. Most switches go through ChangerOptions, which refuses in consultation. Switching student
 * management off takes the longest path: the head counts are collected first, then the setting and
 * those counts are written inside one transaction.
 */
#include "ui/parameters/models/PagePreferencesGenerales.h"

#include <cmath>
#include <vector>

#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/courses/Eleves.h"
#include "model/orders/Genres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ProceduresOrdre.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Etablissements.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Reglages.h"
#include "ui/resources/models/GestionEleve.h"

namespace brevanor {

namespace {

// The names of the switches in the user's settings store.
constexpr const char* ppgConfirmations = "AfficherConfirmations";
constexpr const char* ppgRepartition = "OngletRepartitionServices";
constexpr const char* ppgMinutes = "SaisieEnMinutes";
constexpr const char* ppgAdaptation = "AdaptationCouleurs";

// Only a stored 0 or 1 is taken as an answer. A missing value, or a stored 2, gives `defaut`.
bool ppgLire(const char* nom, bool defaut) {
  const std::optional<std::int64_t> v =
      platform::TReglages::LireEntier(platform::TRuche::Utilisateur, CleOptionsProgramme, nom);
  if (!v || (*v != 0 && *v != 1)) return defaut;
  return *v == 1;
}

// The records whose entered head count is 0, the empty one left out, with the count their
// students give (genre of the cache: 1 group, 2 class, 3 class part).
struct ppgEffectif {
  std::uint32_t Numero, Effectif;
};
// A null table gives an empty list. The two callbacks hide how each table tells its empty record
// and its entered count. A class entered as 0 whose students give 27 yields {n, 27}; a class
// entered as 30 is left out, so its 30 is not overwritten later.
std::vector<ppgEffectif> ppgEffectifsCalcules(TNetBase* base, TNetGenre* table, std::uint8_t genre,
                                              const std::function<bool(std::uint32_t)>& vide,
                                              const std::function<std::uint32_t(std::uint32_t)>& saisi) {
  std::vector<ppgEffectif> r;
  if (table == nullptr) return r;
  for (const std::uint32_t n : NumerosSelonIndex(table, 0))
    if (!vide(n) && saisi(n) == 0) r.push_back({n, EffectifCalcule(base, genre, n)});
  return r;
}

// Gives one order to each listed record and answers false once an order fails. An empty list
// answers true, so it does not break the chain of writes in CocherGestionEleves.
bool ppgEcrireEffectifs(TNetGenre* table, const char* ordre, const std::vector<ppgEffectif>& effectifs) {
  bool ok = true;
  std::vector<std::uint32_t> numeros;
  for (const ppgEffectif& e : effectifs) numeros.push_back(e.Numero);
  // The position only moves forward, which relies on the records being visited in the order of
  // `effectifs`; one visited after its entry was passed would find no count.
  std::size_t i = 0;
  (void)ParcourirArticlesGenre(table, numeros, [&](std::uint32_t n) {
    while (i < effectifs.size() && effectifs[i].Numero != n) ++i;
    // True is answered in the two cases that leave nothing to do: the list is used up, or an order
    // has failed.
    if (i == effectifs.size()) return true;
    TResultatParCode* r = nullptr;
    ok = TProcedureOrdre(table, ordre, 0).Cardinal("Effectif", effectifs[i].Effectif).Executer(&r);
    // The result is released whether the order succeeded or not, before the callback returns.
    Liberer(r);
    return !ok;
  });
  return ok;
}

}  // namespace

TOptionsProgramme LireOptionsProgramme() {
  // A default-built value supplies the fallbacks, so the defaults are set in one place, the struct
  // itself.
  const TOptionsProgramme d;
  // The values are matched to the fields by position. All four are bool, so a change of field
  // order in the struct would compile and silently swap switches.
  return {ppgLire(ppgConfirmations, d.AfficherConfirmations), ppgLire(ppgRepartition, d.AfficherRepartition),
          ppgLire(ppgMinutes, d.SaisieEnMinutes), ppgLire(ppgAdaptation, d.AdaptationCouleurs)};
}

bool EcrireOptionsProgramme(const TOptionsProgramme& o) {
  bool ok = true;
  // The write stands to the left of `&& ok` so that it runs even after an earlier failure: if the
  // first switch cannot be written, the other three still are, and the answer is false.
  for (const auto& [nom, v] :
       {std::pair{ppgConfirmations, o.AfficherConfirmations}, std::pair{ppgRepartition, o.AfficherRepartition},
        std::pair{ppgMinutes, o.SaisieEnMinutes}, std::pair{ppgAdaptation, o.AdaptationCouleurs}})
    ok = platform::TReglages::Ecrire(platform::TRuche::Utilisateur, CleOptionsProgramme, nom, v ? "1" : "0") && ok;
  return ok;
}

std::string TPagePreferencesGenerales::NomSourceMEF(std::uint8_t origine, bool lectureProsec) {
  return NomSourceAdministrative(origine, lectureProsec);
}

TPagePreferencesGenerales::TPagePreferencesGenerales(TContexteApplication& contexte,
                                                     IServicesPreferencesGenerales& services, bool consultation)
    : Consultation(consultation), Contexte(contexte), Services(services) {
  RepartitionVisible = Services.Fonctionnalite("RepartitionService");
  MEFVisible = Services.Fonctionnalite("ImportGEP") || Services.Fonctionnalite("ImportExportPROSEC");
  // This comes before Actualiser so that ConformiteMEF is read after the setting is switched off.
  // A failed write is ignored and the field then shows the stored value.
  if (!MEFVisible && !Consultation)
    if (TypeInfosBase* infos = InfosBases(Contexte, -1)) (void)ReglageReussi(SetConformiteMEF(Contexte, *infos, false));
  // Without a current base the origin is taken as that of a new base, so the caption still gets a
  // name.
  SourceMEF = NomSourceMEF(
      Base() != nullptr ? TEtablissement::GetOrigineConstruction(Base()) : std::uint8_t{OrigineNouvelleBase},
      Services.Fonctionnalite("LecturePROSEC"));
  Actualiser();
}

TNetBase* TPagePreferencesGenerales::Base() const { return Contexte.BaseCourante(); }

void TPagePreferencesGenerales::Actualiser() {
  Options = Services.Options();
  const TypeInfosBase* infos = InfosBases(Contexte, -1);
  // The switches above do not depend on a base and are already read. Without one, the fields below
  // keep their previous values.
  if (infos == nullptr) return;
  SemaineA = infos->NomSemaineQ1();
  SemaineB = infos->NomSemaineQ2();
  AlerteImpression = infos->AlerteImpression() != 0;
  LimiteImpression = infos->LimiteAlerteImpression();
  GestionEleves = LireChamp<ChampGestionEleves>(*infos);
  ConformiteMEF = infos->ConformiteMEF() != 0;
}

bool TPagePreferencesGenerales::ChangerOptions(const std::function<void(TOptionsProgramme&)>& changer) {
  if (Consultation) return false;
  // The change is applied to a copy read from the services at this moment, not to the Options
  // field, so the three other switches are written back with their current values.
  TOptionsProgramme o = Services.Options();
  const TOptionsProgramme avant = o;
  changer(o);
  if (o == avant) return false;
  const bool fait = Services.DefinirOptions(o);
  // Read back even when the switches were not kept, so that the box returns to the real state.
  Actualiser();
  return fait;
}

bool TPagePreferencesGenerales::CocherNePasConfirmer(bool coche) {
  // The box is worded the opposite way to the switch: ticking it (true) stores
  // AfficherConfirmations as false.
  return ChangerOptions([&](TOptionsProgramme& o) { o.AfficherConfirmations = !coche; });
}

bool TPagePreferencesGenerales::ChoisirSaisieMinutes(bool minutes) {
  // The time entry is the user's, not the base's: open in consultation too.
  TOptionsProgramme o = Services.Options();
  if (o.SaisieEnMinutes == minutes) return false;
  o.SaisieEnMinutes = minutes;
  const bool fait = Services.DefinirOptions(o);
  Services.AppliquerSaisieGlobale(minutes);
  Actualiser();
  return fait;
}

bool TPagePreferencesGenerales::CocherRepartition(bool coche) {
  if (!ChangerOptions([&](TOptionsProgramme& o) { o.AfficherRepartition = coche; })) return false;
  // Reached only when the switch differed and was kept.
  Services.SignalerModification();
  return true;
}

bool TPagePreferencesGenerales::CocherAdaptationCouleurs(bool coche) {
  // Consultation is not tested, as for the time entry: the switch is kept for the user, not in the
  // base.
  TOptionsProgramme o = Services.Options();
  if (o.AdaptationCouleurs == coche) return false;
  o.AdaptationCouleurs = coche;
  const bool fait = Services.DefinirOptions(o);
  // The pictures are reloaded after the switch is handed over, so that the new value is already in
  // place.
  Services.RechargerImages();
  Services.AjouterModificationFenetre(4);
  Actualiser();
  return fait;
}

bool TPagePreferencesGenerales::ChangerSemaine(bool semaineB, std::string_view texte) {
  TypeInfosBase* infos = InfosBases(Contexte, -1);
  if (Consultation || infos == nullptr) return false;
  // A copy of the old name, taken before the setter runs, for the comparison below.
  const std::string avant = semaineB ? infos->NomSemaineQ2() : infos->NomSemaineQ1();
  const bool fait =
      ReglageReussi(semaineB ? SetNomSemaineQ2(Contexte, *infos, texte) : SetNomSemaineQ1(Contexte, *infos, texte));
  Actualiser();
  // The name read back is compared, not the typed text. Entering the stored name again therefore
  // answers false and signals nothing, even if the setter succeeds.
  const bool change = fait && (semaineB ? SemaineB : SemaineA) != avant;
  if (change) Services.SignalerModification();
  return change;
}

bool TPagePreferencesGenerales::CocherAlerteImpression(bool coche) {
  TypeInfosBase* infos = InfosBases(Contexte, -1);
  if (Consultation || infos == nullptr || coche == AlerteImpression) return false;
  const bool fait = ReglageReussi(SetAlerteImpression(Contexte, *infos, coche));
  Actualiser();
  return fait;
}

bool TPagePreferencesGenerales::ChangerLimiteImpression(double valeur) {
  TypeInfosBase* infos = InfosBases(Contexte, -1);
  // NaN must be refused here: both range comparisons below are false for it, so it would reach the
  // integer conversion, which is undefined for NaN.
  if (Consultation || infos == nullptr || !std::isfinite(valeur)) return false;
  // The range applies to the whole part: 100.9 becomes 100 and is accepted, 0.9 becomes 0 and is
  // refused.
  const double entier = std::trunc(valeur);
  if (entier < LimiteImpressionMin || entier > LimiteImpressionMax) return false;
  const auto limite = static_cast<std::int32_t>(entier);
  if (limite == LimiteImpression) return false;
  const bool fait = ReglageReussi(SetLimiteAlerteImpression(Contexte, *infos, limite));
  Actualiser();
  return fait;
}

bool TPagePreferencesGenerales::ChoisirConformiteMEF(bool gep) {
  TypeInfosBase* infos = InfosBases(Contexte, -1);
  // The GEP source cannot be chosen while its group is hidden, but leaving it stays possible.
  if (Consultation || infos == nullptr || (gep && !MEFVisible) || gep == ConformiteMEF) return false;
  const bool fait = ReglageReussi(SetConformiteMEF(Contexte, *infos, gep));
  Actualiser();
  return fait;
}

bool TPagePreferencesGenerales::CocherGestionEleves(bool coche) {
  TypeInfosBase* infos = InfosBases(Contexte, -1);
  TNetBase* base = Base();
  if (Consultation || infos == nullptr || base == nullptr || coche == GestionEleves) return false;
  bool fait = false;
  if (coche) {
    // The students list's own start first: a refusal writes nothing.
    fait = Services.DemarrerGestionEleves() &&
           EssayerDansTransaction(base, [&] { return ReglageReussi(SetGestionEleves(Contexte, *infos, true)); });
  } else {
    // The head counts the students give, read while they still count.
    RecalculerEffectifs(base);
    // The three lists are built before the transaction because the setting is written there ahead
    // of the counts.
    const auto classes = ppgEffectifsCalcules(
        base, TAccesClasses::Table(base), 2, [&](std::uint32_t n) { return n == TAccesClasses::NumeroVide(base); },
        [&](std::uint32_t n) { return TAccesClasses::GetEffectifSaisi(base, n); });
    const auto parties = ppgEffectifsCalcules(
        base, TAccesPartiesDeClasse::Table(base), 3,
        [&](std::uint32_t n) { return TAccesPartiesDeClasse::EstVide(base, n); },
        [&](std::uint32_t n) { return TAccesPartiesDeClasse::GetEffectifSaisi(base, n); });
    const auto groupes = ppgEffectifsCalcules(
        base, TAccesGroupes::Table(base), 1, [&](std::uint32_t n) { return TAccesGroupes::EstVide(base, n); },
        [&](std::uint32_t n) {
          // A group that cannot be read answers 1, not 0, which keeps it out of the list of counts
          // to write.
          TypeGroupe g;
          return TAccesGroupes::LireArticle(base, n, g) ? g.Effectif : 1u;
        });
    // With no student there is nothing to abandon, so the confirmation is skipped.
    const bool sansEleve = TEleve::Table(base) == nullptr || TEleve::Nombre(base) == 0;
    // The confirmation first, then the setting and the head counts as one change.
    fait = EssayerDansTransaction(base, [&] {
      // The order of the `&&` chain matters: a refused confirmation stops it before the setting or
      // any head count is written.
      return (sansEleve || AbandonnerGestionEleves(base, Services.DialoguesEleves())) &&
             ReglageReussi(SetGestionEleves(Contexte, *infos, false)) &&
             ppgEcrireEffectifs(TAccesClasses::Table(base), "TOrdreModifierEffectifClasse", classes) &&
             ppgEcrireEffectifs(TAccesGroupes::Table(base), "TOrdreModifierEffectifGroupe", groupes) &&
             ppgEcrireEffectifs(TAccesPartiesDeClasse::Table(base), "TOrdreModifierEffectifPartieDeClasse", parties);
    });
  }
  // Done before the test of `fait`, so that a refused click also puts the box back to the stored
  // state.
  Actualiser();
  if (!fait) return false;
  // Computed again under the new setting, before the displays are refreshed.
  RecalculerEffectifs(base);
  Services.ActualiserApresGestionEleves();
  Services.SignalerModification();
  return true;
}

}  // namespace brevanor
