/*
 * Carries and runs an order that writes one calendar into a list of courses. The calendar travels
 * as an ident, and the reading side remembers when that ident resolves to nothing, so that Traiter
 * can refuse before it writes. Traiter then takes the courses in turn: refused ones are counted in
 * Refus and skipped, and a father passes the calendar on to its children.
 */
#include "model/OrdreCalendrierCours.h"

#include <string>

#include "core/objets/Serialisation.h"
#include "model/AccesEmploiDuTemps.h"
#include "model/Calendriers.h"
#include "model/Cours.h"
#include "model/EmploiDuTemps.h"
#include "model/OrdresCoursSurModele.h"
#include "model/PositionGardee.h"
#include "model/TableGenre.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreCalendrierCours, TOrdreEmploiDuTemps)

void TOrdreCalendrierCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  EcrireCours(f, Cours);
  const std::uint32_t ident = Calendrier != 0 ? TCalendrier::GetIdent(NetBase(), Calendrier) : 0;
  // A calendar that names nothing never travels as "no calendar".
  if (Calendrier != 0 && ident == 0)
    throw ESerialisationReferenceInvalide("TOrdreCalendrierCours : calendrier " + std::to_string(Calendrier));
  (void)f->EcrireCardinal(ident);
}

void TOrdreCalendrierCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  LireCours(f, Cours);
  std::uint32_t ident = 0;
  if (f->LireCardinal(ident) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  Calendrier = ident != 0 ? TCalendrier::NumeroDIdent(NetBase(), ident) : 0;
  // Tells an unresolved ident from a plain "no calendar", since both leave Calendrier at 0: an
  // unknown ident 57 gives 0 and true, ident 0 gives 0 and false.
  CalendrierInconnu = ident != 0 && Calendrier == 0;
}

void TOrdreCalendrierCours::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  EcrireRefusMultiple(f, Refus);
}

void TOrdreCalendrierCours::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireRefusMultiple(f, Refus);
}

TResultat* TOrdreCalendrierCours::Traiter() {
  Refus.clear();
  TNetBaseZoK* base = NetBase();
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  TNetGenre* table = TCours::Table(base);
  if (CalendrierInconnu || table == nullptr || acces == nullptr) return Creer<TErreurArgumentsInvalides>();
  if (Calendrier != 0 && !TCalendrier::Existe(base, Calendrier)) return Creer<TErreurArticleInexistant>();
  TPositionGardee garde(table);
  // EnregistrerCoursCourant takes no course number, so AllerA must come first: the record changed
  // in place is the one the table stands on.
  const auto ecrire = [&](std::uint32_t cours) -> TResultat* {
    if (!table->AllerA(cours)) return Creer<TErreurArticleInexistant>();
    reinterpret_cast<TypeCours*>(table->Article())->Calendrier = Calendrier;
    return acces->EnregistrerCoursCourant();
  };
  for (std::uint32_t c : Cours) {
    TypeCours article;
    if (c == 0 || !TCours::Lire(base, c, article)) {
      TEmploiDuTemps::AjouterRefus(Refus, 1);
      continue;
    }
    // A child takes its calendar through its father, so it is refused when listed by itself.
    if (article.Parente == PC_CoursFils) {
      TEmploiDuTemps::AjouterRefus(Refus, 5);
      continue;
    }
    if (TResultat* erreur = ecrire(c)) return erreur;
    // article is a copy read before the write, so this test does not depend on the table's
    // position.
    if (article.Parente == PC_CoursPere)
      for (std::uint32_t fils : TCours::GetCoursFils(base, c)) Liberer(ecrire(fils));  // a child's failure is ignored
  }
  return nullptr;
}

void InitialiserOrdreCalendrierCours() { EnregistrerClasse(TOrdreCalendrierCours::ClasseStatique()); }

}  // namespace brevanor
