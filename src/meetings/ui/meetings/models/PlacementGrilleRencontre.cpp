#include "meetings/ui/meetings/models/PlacementGrilleRencontre.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/LignesRencontres.h"
#include "model/meetings/DisponibilitesRencontre.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/SallesProfesseursSession.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "model/meetings/Rencontres.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

std::string pgrT(const char* cle) { return TraduireOuCle(cle); }

bool pgrLire(TNetBase* base, std::uint32_t n, const TSessionGrille& s, TypeRencontre& r) {
  TypeRencontre lu;
  if (!TRencontre::LireArticle(base, n, lu)) return false;
  r = RencontreBornee(lu, static_cast<std::int32_t>(s.Debut), static_cast<std::int32_t>(s.Duree));
  return true;
}

bool pgrContient(const std::vector<std::uint32_t>& v, std::uint32_t x) { return std::ranges::find(v, x) != v.end(); }

}  // namespace

TSessionGrille SessionGrille(TNetBase* base, std::uint32_t session) {
  TypeSessionRencontre a;
  if (session == 0 || !LireSessionRencontreBornee(base, session, a)) return {};
  return {session, static_cast<std::uint32_t>(std::max(a.DebutSession, 0)), static_cast<std::uint32_t>(std::max(a.Duree, 0))};
}

bool JourneeConcerneRencontre(TNetBase* base, std::uint8_t genre, std::uint32_t ressource1, std::uint32_t ressource2,
                              std::uint32_t rencontre) {
  TypeRencontre r;
  if (!TRencontre::LireArticle(base, rencontre, r)) return false;
  if (genre == GenreJourneeProfesseur) return ressource1 != 0 && r.PointeurProfesseur == ressource1;
  if (genre != GenreJourneeResponsables) return false;
  const std::vector<std::uint32_t> g = ResponsablesDeRencontre(base, rencontre);
  return (ressource1 != 0 && pgrContient(g, ressource1)) || (ressource2 != 0 && pgrContient(g, ressource2));
}

std::vector<TRencontreJournee> RencontresDeJournee(TNetBase* base, const TSessionGrille& session, std::uint8_t genre,
                                                   std::uint32_t ressource1, std::uint32_t ressource2,
                                                   bool planningOuvert) {
  std::vector<std::uint32_t> numeros;
  if (genre == GenreJourneeProfesseur && ressource1 != 0) {
    numeros = RencontresDeProfesseurDansSession(base, ressource1, session.Numero);
  } else if (genre == GenreJourneeResponsables) {
    for (const std::uint32_t g : {ressource1, ressource2})
      if (g != 0)
        for (const std::uint32_t n : RencontresDeResponsableDansSession(base, g, session.Numero))
          if (!pgrContient(numeros, n)) numeros.push_back(n);
  }
  std::vector<TRencontreJournee> v;
  for (const std::uint32_t n : numeros) {
    TypeRencontre r;
    if (!pgrLire(base, n, session, r)) continue;
    const bool placee = TRencontre::EstPlacee(r) && r.Place < PlaceRencontreAucune;
    v.push_back({n, placee ? RelativeDePlace(r.Place, session.Debut, session.Duree, planningOuvert) : PlaceRelativeAucune,
                 r.Duree});
  }
  return v;
}

std::vector<std::uint32_t> DrapeauxMinutesRencontre(TNetBase* base, const TSessionGrille& session, std::uint8_t genre,
                                                    std::uint32_t ressource1, std::uint32_t ressource2) {
  std::vector<std::uint32_t> d(1440, 0);
  const std::uint8_t g = genre == GenreJourneeProfesseur ? GER_Professeur : GER_Responsable;
  const std::uint32_t premier = ressource1 != 0 ? ressource1 : ressource2, second = ressource1 != 0 ? ressource2 : 0;
  const std::uint64_t fin = std::min<std::uint64_t>(std::uint64_t{session.Debut} + session.Duree, 1440);
  for (std::uint64_t m = session.Debut; m < fin; ++m)
    d[m] = premier == 0 ? TDisponibiliteRencontre::EtatMinute(base, GER_SessionRencontre, session.Numero, 0,
                                                              static_cast<std::uint32_t>(m), session.Numero)
                        : TDisponibiliteRencontre::EtatMinute(base, g, premier, second, static_cast<std::uint32_t>(m),
                                                              session.Numero);
  return d;
}

std::int32_t LongueurMaximaleRencontre(TNetBase* base, std::uint32_t rencontre, std::int32_t sens) {
  TypeRencontre brut;
  if (!TRencontre::LireArticle(base, rencontre, brut)) return DureeMinimaleEtirement;
  const TSessionGrille s = SessionGrille(base, brut.PointeurSessionRencontre);
  TypeRencontre r;
  if (!pgrLire(base, rencontre, s, r)) return DureeMinimaleEtirement;
  std::vector<std::uint32_t> occupation(1440, 0);
  const std::vector<std::uint32_t> responsables = ResponsablesDeRencontre(base, rencontre);
  for (const std::uint32_t n : TRencontre::RencontresDeSession(base, s.Numero)) {
    TypeRencontre a;
    if (n == rencontre || !pgrLire(base, n, s, a) || !TRencontre::EstPlacee(a) || a.Place >= PlaceRencontreAucune)
      continue;
    bool partage = a.PointeurProfesseur == r.PointeurProfesseur;
    for (const std::uint32_t g : ResponsablesDeRencontre(base, n)) partage = partage || pgrContient(responsables, g);
    if (partage) MarquerOccupation(occupation, n, a.Place, a.Duree);
  }
  const std::uint8_t etat = TRencontre::EstPlacee(r) ? r.Etat : EtatRencontreNonPlacee;
  return LongueurMaximale(sens, etat, r.Place, r.Duree, s.Debut, s.Duree, occupation);
}

TLignesBlocRencontre LignesBlocRencontre(TNetBase* base, std::uint32_t rencontre, std::int32_t genre,
                                         std::uint32_t responsable,
                                         const std::array<std::optional<std::size_t>, 5>& infosParRang) {
  TLignesBlocRencontre l;
  TypeRencontre m;
  if (!TRencontre::LireArticle(base, rencontre, m)) return l;
  using P = TRelationSessionRencontreProfSalle;
  const std::uint32_t session = m.PointeurSessionRencontre;
  // The no-room article has no name.
  if (!P::NomSalleDuProfesseur(base, m.PointeurProfesseur, session).empty()) l.Voulues = 4;
  const std::vector<std::uint32_t> responsables = ResponsablesDeRencontre(base, rencontre);
  const auto plusieursEleves = [&] {
    const std::uint32_t g = responsable != 0 ? responsable : (responsables.empty() ? 0 : responsables.front());
    if (g == 0) return false;
    const std::vector<std::uint32_t> classes = ClassesDeSessionRencontre(base, session);
    std::vector<std::uint32_t> eleves;
    for (const std::uint32_t e : TResponsablesEleve::ElevesDeResponsable(base, g))
      if (pgrContient(classes, ClasseEleveRencontre(base, e)) && !pgrContient(eleves, e)) eleves.push_back(e);
    return eleves.size() >= 2;
  };
  for (std::size_t rang = 0; rang < infosParRang.size(); ++rang) {
    const std::optional<std::size_t>& info = infosParRang[rang];
    if (!info) continue;
    std::string t;
    switch (*info) {
      case 0: t = LibelleMatiereRencontre(base, m.PointeurMatiere); break;
      // Its civility and name.
      case 1: t = NomProfesseurRencontre(base, m.PointeurProfesseur, 7); break;
      case 2:
        if (genre == 3) {
          if (plusieursEleves()) t = NomPrenomEleve(base, m.PointeurEleve);
        } else {
          // The student's own class, when he has one.
          t = NomPrenomClasseEleve(base, m.PointeurEleve);
        }
        break;
      case 3:
        for (std::size_t k = 0; k < responsables.size() && k < 2; ++k)
          t += (k > 0 ? ", " : "") + CiviliteNomResponsable(base, responsables[k]);
        break;
      default: t = P::NomSalleDuProfesseur(base, m.PointeurProfesseur, session);
    }
    l.Textes[rang] = std::move(t);
  }
  return l;
}

IServicesRencontres& TPlacementGrilleRencontre::Servir() {
  static IServicesRencontres rien;
  return Services != nullptr ? *Services : rien;
}

bool TPlacementGrilleRencontre::Evaluer(std::uint32_t rencontre) {
  TCalculateurRencontres* c = CalculateurRencontres(Base);
  RencontreEvaluee = 0;
  if (c == nullptr || !TRencontre::Existe(Base, rencontre)) return false;
  (void)c->EvaluerRencontre(rencontre);
  RencontreEvaluee = rencontre;
  return true;
}

std::vector<std::uint32_t> TPlacementGrilleRencontre::Causes(std::uint32_t minute) const {
  TCalculateurRencontres* c = CalculateurRencontres(Base);
  if (c == nullptr || RencontreEvaluee == 0 || c->RencontreEvaluee() != RencontreEvaluee || minute >= 1440)
    return {DiagHorsGrille};
  const TValeursPlaces& v = c->Valeurs();
  std::vector<std::uint32_t> causes;
  if (v.EstLibre(1, minute)) return causes;
  const TypeDiagnostics notees = v.Causes(1, minute);
  for (std::uint32_t k = 0; k < 64; ++k)
    if (notees.Contient(k)) causes.push_back(k);
  return causes;
}

bool TPlacementGrilleRencontre::Deposer(std::uint32_t rencontre, std::uint32_t place, IChangementRencontre* observateur) {
  TypeRencontre r;
  if (!TRencontre::LireArticle(Base, rencontre, r)) return false;
  if (std::uint64_t{place} + r.Duree > 1440) return false;
  if (RencontreEvaluee != rencontre) (void)Evaluer(rencontre);
  bool occupe = false, verrouille = false;
  for (const std::uint32_t c : Causes(place)) {
    occupe = occupe || c == DiagOccupe || c == DiagOccupeVerrouilleSouple || c == DiagOccupeVerrouilleDure;
    verrouille = verrouille || c == DiagOccupeVerrouilleSouple || c == DiagOccupeVerrouilleDure;
  }
  if (occupe && verrouille && Reglages.NePasDepositionnerVerrouillees) {
    Servir().Information(pgrT("WinGrilleRencontreRencVerrou"));
    return false;
  }
  std::string question = pgrT("WinGrilleRencontreConfirmPlace");
  if (occupe)
    question = pgrT(verrouille ? "WinGrilleRencontreDepositionnementVerrouille" : "WinGrilleRencontreDepositionnement") +
               "\r\n" + question;
  if ((occupe || Servir().ConfirmationsActives()) && !Servir().Question(question)) return false;
  if (r.Place == place) return false;
  TCalculateurRencontres* c = CalculateurRencontres(Base);
  const std::uint8_t etat = EtatPoseALaMain(r.Etat, Reglages.EtatPoseALaMain);
  const bool fait = c != nullptr && EssayerDansTransaction(Base, [&] {
    return c->ChangerEtatEtPlace(rencontre, etat, place, observateur, true);
  });
  RencontreEvaluee = 0;
  if (!fait) Servir().Information(pgrT("WinGrilleRencontrePlacementImpossible"));
  return fait;
}

bool TPlacementGrilleRencontre::ChangerDuree(std::uint32_t rencontre, std::uint32_t place, std::uint32_t duree,
                                             IChangementRencontre* observateur) {
  TypeRencontre r;
  TCalculateurRencontres* c = CalculateurRencontres(Base);
  if (c == nullptr || !TRencontre::LireArticle(Base, rencontre, r) || duree == r.Duree ||
      duree < static_cast<std::uint32_t>(DureeMinimaleEtirement) || duree > static_cast<std::uint32_t>(DureeMaximaleEtirement))
    return false;
  const std::uint8_t etat = r.Etat;
  TResultatParCode* refus = nullptr;
  // Off the planning, the new length, back at the block's place with its state: all or nothing.
  const bool fait = EssayerDansTransaction(Base, [&] {
    if (TRencontre::EstPlacee(r) &&
        !c->ChangerEtatEtPlace(rencontre, EtatRencontreNonPlacee, PlaceRencontreAucune, observateur, true))
      return false;
    if (!ModifierRencontreNumero(Base, rencontre, "Duree", duree, &refus, 0)) return false;
    return !TRencontre::EstPlacee(r) || c->ChangerEtatEtPlace(rencontre, etat, place, observateur, true);
  });
  RencontreEvaluee = 0;
  if (!fait) Servir().Information(TexteRefus(refus, "WinGrilleRencontrePlacementImpossible"));
  delete refus;
  return fait;
}

}  // namespace brevanor
