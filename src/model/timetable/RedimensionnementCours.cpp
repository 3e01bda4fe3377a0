/*
 * Measures the least or greatest length of a course with DureeExtensible, then cuts the greatest
 * one to the day of the card when a card place is given.
 */
#include "model/timetable/RedimensionnementCours.h"

#include <algorithm>

#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/OperationsCours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBase.h"

namespace brevanor {

std::uint32_t DureeMaximaleRedimensionnement(TNetBase* base, std::uint32_t cours, const TDemandeRedimensionnement& d) {
  if (base == nullptr || base->Contexte() == nullptr || cours == 0) return 0;
  TNetGenre* table = TCours::Table(base);
  TypeCours article;
  if (table == nullptr || !TCours::Lire(base, cours, article)) return 0;
  // DureeExtensible receives no course number, so the course has to be the table's current one
  // first.
  TPositionGardee position(table);
  if (!table->AllerA(cours)) return 0;
  TOptionsDureeExtensible o;
  o.Direction = d.Direction;
  o.Max = d.PlusGrande;
  o.SansReduction = d.MinimumUn;
  o.Disponibilites = d.Disponibilites;
  o.TousStatuts = d.GrilleSemaine;
  std::uint32_t duree = DureeExtensible(*base->Contexte(), base->GetNumero(), o);
  if (!d.PlusGrande) return duree;
  const TGrilleSemaine grille = GrilleDeBase(base);
  const std::uint32_t places = grille.PlacesParSemaine();
  if (d.PlaceCarte >= places || grille.PasParJour == 0) return duree;
  // The card's day, from its place to the day's end or from the day's start to its end.
  const std::uint32_t s = grille.PasParJour, p = d.PlaceCarte;
  const std::uint32_t longueur = std::max<std::uint32_t>(1, article.Duree);
  // With 10 steps a day, a card of length 2 at place 23 may reach 7 steps towards the end (23 to
  // 29) or 5 towards the start (20 to 24).
  const std::uint32_t jour = d.Direction < 0 ? (p + longueur - 1) % s + 1 : std::min(s - p % s, places - p);
  // The day limit never goes below the present length, but a smaller duree still wins.
  return std::min(duree, std::max(longueur, jour));
}

}  // namespace brevanor
