/*
 * Sets one calendar, or none with 0, on a list of courses, a father's children changing with it.
 * The order travels with the calendar's ident instead of its number; the receiving side turns it
 * back into a number and Traiter then writes the courses. Courses that can't be changed are noted
 * in Refus and passed over, whereas a group issue ends the order.
 */
#include "model/timetable/OrdreCalendrierCours.h"

#include <string>

#include "core/objects/Serialisation.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreCalendrierCours, TOrdreAttributCours)

void TOrdreCalendrierCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreAttributCours::SerialiserModeRequete(f);
  const std::uint32_t ident = Calendrier != 0 ? TCalendrier::GetIdent(NetBase(), Calendrier) : 0;
  // A calendar that names nothing never travels as "no calendar".
  if (Calendrier != 0 && ident == 0)
    throw ESerialisationReferenceInvalide("TOrdreCalendrierCours : calendrier " + std::to_string(Calendrier));
  (void)f->EcrireCardinal(ident);
}

void TOrdreCalendrierCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreAttributCours::DeserialiserModeRequete(f);
  std::uint32_t ident = 0;
  // Anything but the 4 bytes of the cardinal means a cut stream, and the order is not read
  // further.
  if (f->LireCardinal(ident) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  Calendrier = ident != 0 ? TCalendrier::NumeroDIdent(NetBase(), ident) : 0;
  // An ident unknown in this base also leaves Calendrier at 0, which alone would mean "no
  // calendar"; the flag lets Traiter reject the order instead of clearing the calendars.
  CalendrierInconnu = ident != 0 && Calendrier == 0;
}

TResultat* TOrdreCalendrierCours::Traiter() {
  Refus.clear();
  TNetBaseZoK* base = NetBase();
  if (CalendrierInconnu || !Pret()) return Creer<TErreurArgumentsInvalides>();
  if (Calendrier != 0 && !TCalendrier::Existe(base, Calendrier)) return Creer<TErreurArticleInexistant>();
  TPositionGardee garde(TCours::Table(base));
  const auto changer = [&](TypeCours& x) { x.Calendrier = Calendrier; };
  for (std::uint32_t c : Cours) {
    TypeCours article;
    if (c == 0 || !TCours::Lire(base, c, article)) {
      TEmploiDuTemps::AjouterRefus(Refus, 1);
      continue;
    }
    // A child is not changed on its own, as it takes its calendar with its father: listing a child
    // adds refusal 5 and writes nothing.
    if (article.Parente == PC_CoursFils) {
      TEmploiDuTemps::AjouterRefus(Refus, 5);
      continue;
    }
    bool filsEchoue = false;
    // The same change serves the course and its children, so a family keeps a single calendar.
    TResultat* r = EcrireAvecFils(c, article.Parente == PC_CoursPere, changer, changer, {}, filsEchoue);
    // A nil issue lets the loop go on to the next course.
    if (TResultat* fin = IssueDuGroupe(r, filsEchoue)) return fin;
  }
  return nullptr;
}

// Registers the class so that it can be found among the known classes; call it before such an
// order has to be rebuilt from a stream.
void InitialiserOrdreCalendrierCours() { EnregistrerClasse(TOrdreCalendrierCours::ClasseStatique()); }

}  // namespace brevanor
