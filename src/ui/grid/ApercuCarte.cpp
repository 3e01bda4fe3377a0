#include "ui/grid/ApercuCarte.h"

#include <algorithm>
#include <vector>

#include "core/objects/Classe.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/grid/DepotCours.h"
#include "ui/grid/GrilleInteractive.h"

namespace brevanor {

namespace {

TAccesEmploiDuTemps* apercuAcces(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? TAccesEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

bool apercuPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

// Changes the record of the course through the timetable access (the table's position kept).
template <typename F>
void apercuEcrire(TNetBase* base, std::uint32_t cours, F changer) {
  TAccesEmploiDuTemps* acces = apercuAcces(base);
  TNetGenre* table = TCours::Table(base);
  if (acces == nullptr || table == nullptr || !table->AllerA(cours)) return;
  changer(*reinterpret_cast<TypeCours*>(table->Article()));
  Liberer(acces->EnregistrerCoursCourant());
}

}  // namespace

void DecalerCoursFils(TNetBase* base, std::uint32_t pere, std::int32_t decalage) {
  if (decalage == 0) return;
  for (const std::uint32_t fils : TCours::GetCoursFils(base, pere))
    apercuEcrire(base, fils, [&](TypeCours& c) {
      c.Place = static_cast<std::uint32_t>(std::max<std::int64_t>(0, static_cast<std::int64_t>(c.Place) - decalage));
    });
}

bool EssayerApercuCours(TNetBase* base, const TEssaiApercu& essai, const std::function<void()>& evaluer) {
  TypeCours avant;
  if (base == nullptr || !TCours::Lire(base, essai.Cours, avant)) return false;
  TPositionGardee position(TCours::Table(base));
  return EssayerCoursTemporaire(base, essai.Cours, essai.Place, essai.Duree, essai.Quinzaine, [&] {
    if (apercuPlace(avant.Etat) && avant.Calendrier != 0)
      apercuEcrire(base, essai.Cours, [&](TypeCours& c) {
        c.DomaineCours = c.DomaineCours & DomaineDansPeriodes(base, c.DomainePotentiel, c.Calendrier);
      });
    if (essai.DecalerFils && avant.Parente == PC_CoursPere)
      DecalerCoursFils(base, essai.Cours, static_cast<std::int32_t>(essai.Place) - static_cast<std::int32_t>(avant.Place));
    if (evaluer) evaluer();
  });
}

void EvaluerDureeParSemaine(TGrilleZoom& grille, std::uint32_t cours, std::uint32_t duree,
                            const TypeDomaineHebdomadaire& semaines) {
  TNetBase* base = grille.Base();
  TypeCours article;
  if (base == nullptr || !TCours::Lire(base, cours, article)) return;
  TEssaiApercu essai;
  essai.Cours = cours;
  essai.Place = article.Place;
  essai.Duree = duree;
  essai.Quinzaine = article.Periode;
  (void)EssayerApercuCours(base, essai, [&] { grille.DiagnostiquerParSemaine(cours, semaines); });
}

std::uint32_t AppliquerRemplacementSalle(TNetBase* base, std::uint32_t cours, std::uint32_t salle,
                                         std::uint32_t remplacante) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  TEmploiDuTemps* edt =
      base != nullptr && base->Contexte() != nullptr ? TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero()) : nullptr;
  TypeCours article;
  if (zok == nullptr || edt == nullptr || !TCours::Lire(base, cours, article)) return 1u << 30;
  if (salle == remplacante) return 0;
  TypeDomaineHebdomadaire semaines = TCours::GetSemainesDeLAnnee(base, cours);
  if (apercuPlace(article.Etat)) semaines = semaines & article.DomaineCours;
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  const TypeEnsembleRaisonsRefus refus =
      ModifierRessourcesUnCours(*edt, cours, GenreSalle, {salle}, {remplacante}, semaines);
  if (refus != 0) {
    transaction.Annuler();
    return refus;
  }
  if (TErreur* erreur = transaction.Valider()) {
    Liberer(erreur);
    return 1u << 30;
  }
  return 0;
}

}  // namespace brevanor
