#include "engine/search/RaisonsEchec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/EvaluationRessource.h"
#include "engine/constraints/ParametresContraintes.h"
#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/SourceRegles.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/EvaluationCours.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The soft unavailability cause a run may tolerate, by resource kind.
std::uint32_t echecCauseSouple(std::uint8_t genre) {
  if (genre == GenreMoteurProfesseur) return 30;
  if (genre == GenreMoteurSalle) return 31;
  return 29;
}

// The weeks of the course the tests run on: its weeks within the weeks asked, closed weeks
// kept (the first test looks for them).
TMotSemaines echecSemainesCalcul(TEvaluationCours& evaluation, std::uint32_t cours, TMotSemaines semaines) {
  const bool option = evaluation.Moteur().ParametresEvaluation.OptionSemaines;
  return MotDe(TCours::GetSemainesDansDomaine(evaluation.Base(), cours, DomaineDe(semaines), option, false)) &
         evaluation.Moteur().ParametresEvaluation.SemainesReference;
}

// Softenings are in force outside a step-by-step search, with the violation manager active
// and the softening set switched on.
bool echecAssouplissementsEnVigueur(TEvaluationCours& evaluation) {
  TContexteEvaluation* e = evaluation.Evaluation();
  if (evaluation.Moteur().ContexteCalcul == CalculPasAPas || e == nullptr) return false;
  TGestionViolationsBase* gestion = e->GestionViolations();
  TJeuDAssouplissements* jeu = e->Assouplissements();
  return gestion != nullptr && gestion->EstActif() && jeu != nullptr && jeu->AvecAssouplissement;
}

// Whether some start is possible for the course (modes: 0 plain, 1 not across an inter-class
// break, 2 not over the whole half-board range); the week-B weeks rescanned alone for a
// course not placed every week or a father.
bool echecScannerPlages(TEvaluationCours& evaluation, const TRecherchePlace& recherche, const TypeCours& c,
                        std::uint8_t mode) {
  if (c.Parente == PC_CoursPere && mode != 0) return true;
  const TParametresGrilleMoteur& grille = evaluation.Evaluation()->Parametres();
  std::vector<std::uint32_t> pauses;
  if (mode == 1)
    for (std::size_t k = 0; k < 2; ++k)
      if (grille.Regles.AvecInterClasse[k]) pauses.push_back(grille.Regles.PlaceInterClasse[k]);
  std::sort(pauses.begin(), pauses.end());
  const TParametresEvaluationCours& midi = evaluation.Moteur().ParametresEvaluation;
  const bool chaqueSemaine = c.Periode == PS_SemaineAB;
  const TMotSemaines semainesA = recherche.Semaines & grille.Frequences[1];
  const TMotSemaines semainesB = recherche.Semaines & grille.Frequences[2];
  const auto traverse = [&](std::uint32_t s) {
    return std::any_of(pauses.begin(), pauses.end(), [&](std::uint32_t b) { return s < b && b < s + c.Duree; });
  };
  const auto couvreDemiPension = [&](std::uint32_t jour, std::uint32_t s) {
    if (jour >= 7 || !grille.JourDemiPension[jour]) return false;
    const std::uint32_t premiere = midi.DebutMidi[jour];
    const std::uint32_t derniere = midi.FinMidi[jour] > 0 ? midi.FinMidi[jour] - 1 : 0;
    return !(s > premiere || s + c.Duree < derniere);
  };
  const auto permis = [&](TMotSemaines semaines, std::uint32_t jour, std::uint32_t s) {
    if (semaines == 0) return false;
    // Allowed in every week of the set.
    bool tous = true;
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      if (recherche.DebutInterdit(MotSemaine(w), jour, s)) tous = false;
    });
    return tous;
  };
  for (std::uint32_t jour = 0; jour < recherche.NombreJours; ++jour)
    for (std::uint32_t s = 0; s < recherche.PasParJour; ++s) {
      const bool possible = chaqueSemaine ? permis(recherche.Semaines, jour, s)
                                          : (permis(semainesA, jour, s) || permis(semainesB, jour, s));
      if (!possible) continue;
      if (mode == 1 && traverse(s)) continue;
      if (mode == 2 && couvreDemiPension(jour, s)) continue;
      return true;
    }
  if (!chaqueSemaine || c.Parente == PC_CoursPere)
    for (std::uint32_t jour = 0; jour < recherche.NombreJours; ++jour)
      for (std::uint32_t s = 0; s < recherche.PasParJour; ++s) {
        if (!permis(semainesB, jour, s)) continue;
        if (mode == 1 && traverse(s)) continue;
        return true;
      }
  return false;
}

// The subject maxima of the classes of a course (for a father, of each child): reason 5 when no
// day has room left for the course under the daily maximum of a subject, reason 4 when, with
// no maximum but "not the same day", no day is free of the subject. A course placed every week
// fails on one week without such a day; any other course when every week has none.
bool echecMaximaMatieres(TEvaluationCours& evaluation, std::uint32_t cours, TMotSemaines w, std::uint8_t& raison) {
  TContexteEvaluation* e = evaluation.Evaluation();
  ISourceMatieresMoteur* matieres = e->Services().Matieres;
  if (matieres == nullptr) return false;
  ISourceCours& source = e->Source();
  const TParametresGrilleMoteur& grille = e->Parametres();
  const std::uint32_t pasJour = std::max<std::uint32_t>(1, grille.Dimensions.PlacesParJour);
  const std::uint32_t jours = std::min<std::uint32_t>(grille.Dimensions.NombreJours, 7);
  const TMotSemaines ouvertes = w & ~grille.SemainesFeriees;
  const bool assoupli = echecAssouplissementsEnVigueur(evaluation);
  const std::uint32_t nonPlace = evaluation.NonPlace();
  TCoursMoteur c;
  if (!source.LireCours(cours, c)) return false;
  std::vector<std::uint32_t> elements;
  if (c.Parente == ParentePere)
    for (std::uint32_t f : source.CoursFils(cours)) elements.push_back(f);
  else
    elements.push_back(cours);
  // Duration of the subject's placed courses of the class and its parts, by week and day (a
  // father through its children), over the open weeks (a relation's weeks are among them), for
  // an element, a class and a subject: the same for each of the element's relations with the
  // class or one of its parts, made once (nothing is written while the reason is looked for).
  using TOccupe = std::array<std::array<std::uint32_t, 7>, 53>;
  struct TOccupeMatiere {
    std::uint32_t Element, Classe, Matiere;
    TOccupe Occupe;
  };
  std::vector<TOccupeMatiere> occupes;
  std::vector<std::uint32_t> vus;
  std::vector<ISourceCours::TRelationLue> relationsLues;
  for (std::uint32_t x : elements) {
    TCoursMoteur cx;
    if (!source.LireCours(x, cx)) continue;
    for (std::uint32_t numero : source.RelationsDuCours(x)) {
      TRelationMoteur r;
      if (!source.LireRelation(numero, r) || (r.Genre != GenreMoteurClasse && r.Genre != GenreMoteurPartie)) continue;
      const TMotSemaines semaines = r.Domaine & ouvertes;
      if (semaines == 0) continue;
      const std::uint32_t classe = r.Genre == GenreMoteurClasse ? r.Ressource : source.ClasseDePartie(r.Ressource);
      const std::array<std::uint32_t, 2> sujets{cx.Matiere, r.Matiere != cx.Matiere ? r.Matiere : 0};
      for (std::uint32_t matiere : sujets) {
        if (matiere == 0) continue;
        // The daily maximum: the smaller of the per-day one and twice the per-half-day one.
        std::uint32_t maximum = 0;
        bool memeJour = false;
        for (const TContrainteMatiereMoteur& k : matieres->ContraintesDeClasse(classe)) {
          if (k.Matiere1 != matiere || k.Matiere2 != matiere) continue;
          if (k.Genre == 1) memeJour = true;
          const std::uint32_t m = k.Genre == 5 ? k.MaxHeures : (k.Genre == 4 ? 2 * k.MaxHeures : 0);
          if (m > 0) maximum = maximum == 0 ? m : std::min(maximum, m);
        }
        if (maximum > 0 && assoupli)
          if (TJeuDAssouplissements* jeu = e->Assouplissements())
            if (TAssouplissement* a = jeu->ChercherAssouplissement(DiagMaximumHoraireMatiereJourneeAB, r.Genre, semaines);
                a != nullptr && a->Actif() && a->Seuil() > 0)
              maximum += static_cast<std::uint32_t>(a->Seuil());
        if (maximum == 0 && !memeJour) continue;
        const auto dejaCompte = std::ranges::find_if(occupes, [&](const TOccupeMatiere& o) {
          return o.Element == x && o.Classe == classe && o.Matiere == matiere;
        });
        const bool aCompter = dejaCompte == occupes.end();
        if (aCompter) occupes.push_back({x, classe, matiere, {}});
        TOccupe& occupe = aCompter ? occupes.back().Occupe : dejaCompte->Occupe;
        vus.clear();
        // The resource's relations with their readings as the source keeps them (in the same
        // order; reading a course writes none of them).
        const auto compter = [&](std::uint8_t genre, std::uint32_t ressource) {
          for (const ISourceCours::TRelationLue& lue : source.RelationsLuesDeRessource(genre, ressource, relationsLues)) {
            const TRelationMoteur& v = lue.Relation;
            TCoursMoteur m;
            if (!lue.Lue || v.Cours == x || v.Cours == cours || !source.LireCours(v.Cours, m) ||
                !m.EstPlace() || m.Parente == ParentePere || (m.Matiere != matiere && v.Matiere != matiere) ||
                std::find(vus.begin(), vus.end(), v.Cours) != vus.end())
              continue;
            vus.push_back(v.Cours);
            std::uint64_t place = m.Place;
            if (m.Parente == ParenteFils) {
              TCoursMoteur pere;
              place = source.LireCours(m.CoursPere, pere) ? place + pere.Place : nonPlace;
            }
            if (place >= nonPlace) continue;
            const std::uint32_t jour = static_cast<std::uint32_t>(place) / pasJour;
            if (jour >= jours) continue;
            PourChaqueSemaine(v.Domaine & m.DomaineCours & ouvertes,
                              [&](std::int32_t s) { occupe[static_cast<std::size_t>(s)][jour] += m.Duree; });
          }
        };
        if (aCompter) {
          compter(GenreMoteurClasse, classe);
          for (std::uint32_t partie : source.PartiesDeClasse(classe)) compter(GenreMoteurPartie, partie);
        }
        bool uneSemaineSans = false, toutesSans = true;
        PourChaqueSemaine(semaines, [&](std::int32_t s) {
          bool jourPossible = false;
          for (std::uint32_t jour = 0; jour < jours && !jourPossible; ++jour) {
            const std::uint32_t o = occupe[static_cast<std::size_t>(s)][jour];
            jourPossible = maximum > 0 ? o + cx.Duree <= maximum : o == 0;
          }
          if (jourPossible)
            toutesSans = false;
          else
            uneSemaineSans = true;
        });
        if (cx.Periode == PeriodeSemaineAB ? uneSemaineSans : toutesSans) {
          raison = maximum > 0 ? RaisonTropDureeCoursMM : RaisonTropCoursMM;
          return true;
        }
      }
    }
  }
  return false;
}

// The availability records of the rules' source, as the annual occupancy reads them.
class TEchecDisponibilitesRegles : public ISourceDisponibilites {
 public:
  explicit TEchecDisponibilitesRegles(ISourceRegles* regles) : Regles(regles) {}
  void Disponibilites(std::uint8_t genre, std::uint32_t numero, std::vector<TDisponibiliteMoteur>& liste) override {
    liste.clear();
    if (Regles == nullptr) return;
    const std::span<const TDisponibiliteMoteur> d = Regles->Disponibilites(CodeProprietaireDispo(genre), numero);
    liste.assign(d.begin(), d.end());
  }

 private:
  ISourceRegles* Regles;
};

// The free steps a resource keeps in one week once its guaranteed free days and half-days are
// reserved. Slots 0 morning, 1 middle of the day, 2 afternoon of each day: libres holds their
// free steps, ouverts whether they may still be reserved.
std::uint32_t echecLibresApresReserve(std::array<std::array<std::uint32_t, 3>, 7>& libres,
                                      std::array<std::array<bool, 3>, 7>& ouverts, std::uint32_t jours,
                                      std::int32_t journeesGaranties, std::int32_t demiJourneesGaranties) {
  const auto reserver = [&](std::uint32_t jour, std::size_t k) {
    libres[jour][k] = 0;
    ouverts[jour][k] = false;
  };
  // Whole days: the one with the fewest free steps among those whose three slots are open.
  for (std::int32_t i = 0; i < journeesGaranties; ++i) {
    std::int64_t choisi = -1;
    std::uint32_t moins = 0;
    for (std::uint32_t jour = 0; jour < jours; ++jour) {
      if (!(ouverts[jour][0] && ouverts[jour][1] && ouverts[jour][2])) continue;
      const std::uint32_t n = libres[jour][0] + libres[jour][1] + libres[jour][2];
      if (choisi < 0 || n < moins) {
        choisi = jour;
        moins = n;
      }
    }
    if (choisi < 0) break;
    for (std::size_t k = 0; k < 3; ++k) reserver(static_cast<std::uint32_t>(choisi), k);
  }
  // Half-days: the morning or afternoon with the fewest free steps, the earlier first.
  for (std::int32_t i = 0; i < demiJourneesGaranties; ++i) {
    std::int64_t choisi = -1;
    std::size_t creneau = 0;
    std::uint32_t moins = 0;
    for (std::uint32_t jour = 0; jour < jours; ++jour)
      for (std::size_t k : {std::size_t{0}, std::size_t{2}}) {
        if (!ouverts[jour][k]) continue;
        if (choisi < 0 || libres[jour][k] < moins) {
          choisi = jour;
          creneau = k;
          moins = libres[jour][k];
        }
      }
    if (choisi < 0) break;
    reserver(static_cast<std::uint32_t>(choisi), creneau);
  }
  std::uint32_t total = 0;
  for (std::uint32_t jour = 0; jour < jours; ++jour) total += libres[jour][0] + libres[jour][1] + libres[jour][2];
  return total;
}

// The guaranteed free ranges of the resources of a course (for a father, of each child): once
// a resource's guaranteed free days and half-days are kept free in each week, the free steps
// left over the weeks of week A and week B must still hold the course (twice for a course
// placed every week). A step is free when its annual occupancy cell holds no course and none
// of the unavailabilities that bind; it counts in every half-day the grid keeps open, worked
// or not yet: a resource whose week is still empty has room for the course, and the kept
// ranges, taken where the fewest steps are free, can only leave less room than the rules will.
bool echecPlagesLibres(TEvaluationCours& evaluation, std::uint32_t cours, TMotSemaines w, std::uint8_t& raison) {
  TContexteEvaluation* e = evaluation.Evaluation();
  ISourceContraintes* contraintes = e->Services().Contraintes;
  if (contraintes == nullptr) return false;
  ISourceCours& source = e->Source();
  const TParametresGrilleMoteur& grille = e->Parametres();
  const std::uint32_t pj = grille.Dimensions.PlacesParJour;
  const std::uint32_t jours = std::min<std::uint32_t>(grille.Dimensions.NombreJours, 7);
  if (pj == 0) return false;
  const std::uint32_t finMatin = std::min(grille.FinMatin, pj);
  const std::uint32_t debutApresMidi = std::max(finMatin, std::min(grille.DebutApresMidi, pj));
  const std::array<std::array<std::uint32_t, 2>, 3> creneaux{{{0, finMatin}, {finMatin, debutApresMidi}, {debutApresMidi, pj}}};
  TMotSemaines quinzaines = grille.Frequences[1] | grille.Frequences[2];
  if (quinzaines == 0) quinzaines = MotAnnee;
  const bool assoupli = echecAssouplissementsEnVigueur(evaluation);
  TEchecDisponibilitesRegles disponibilites(e->Services().Regles);
  TCoursMoteur c;
  if (!source.LireCours(cours, c)) return false;
  std::vector<std::uint32_t> elements;
  if (c.Parente == ParentePere)
    for (std::uint32_t f : source.CoursFils(cours)) elements.push_back(f);
  else
    elements.push_back(cours);
  for (std::uint32_t x : elements) {
    TCoursMoteur cx;
    if (!source.LireCours(x, cx)) continue;
    const std::uint32_t besoin = cx.Periode == PeriodeSemaineAB ? 2 * cx.Duree : cx.Duree;
    for (std::uint32_t numero : source.RelationsDuCours(x)) {
      TRelationMoteur r;
      if (!source.LireRelation(numero, r) || r.Genre == GenreMoteurGroupe) continue;
      const TMotSemaines semaines = r.Domaine & w;
      if (semaines == 0) continue;
      TypeParametresContraintesRessource p;
      ParametresContraintesRessource(*contraintes, r.Genre, r.Ressource, p);
      std::int32_t journees = p.JoursLibresGarantis;
      std::int32_t garanties = p.DemiJoursLibresGarantis + 2 * journees;
      if (garanties <= 0) continue;
      if (assoupli)
        if (TJeuDAssouplissements* jeu = e->Assouplissements())
          if (TAssouplissement* a = jeu->ChercherAssouplissement(DiagPlageHoraireGarantie, r.Genre, semaines);
              a != nullptr && a->Actif()) {
            garanties -= a->Seuil();
            journees -= a->Seuil();
          }
      if (garanties <= 0) continue;
      journees = std::max(journees, 0);
      // The marks that take a step: any course, the hard unavailabilities and, unless their
      // cause is tolerated, the soft ones.
      const bool souplesTolerees = evaluation.Moteur().CausesTolerees.Contient(echecCauseSouple(r.Genre));
      const std::uint32_t masque = MasqueValeurCase | CaseDispoGenre2 | (souplesTolerees ? 0u : CaseDispoGenre1);
      TZoKAnnuelRessource occupation(source, false, grille.Dimensions.NombrePlaces, &disponibilites);
      occupation.Remplir(r.Genre, r.Ressource, true, semaines, cours, false);
      std::uint64_t restants = 0;
      PourChaqueSemaine(semaines & quinzaines, [&](std::int32_t s) {
        std::array<std::array<std::uint32_t, 3>, 7> libres{};
        std::array<std::array<bool, 3>, 7> ouverts{};
        for (std::uint32_t jour = 0; jour < jours; ++jour) {
          for (std::size_t k = 0; k < 3; ++k) {
            const auto [debut, fin] = creneaux[k];
            const bool ferme = k != 1 && grille.DemiJourneeLibre[jour][k == 0 ? 0 : 1];
            // An empty middle of the day stands in the way of no free day.
            ouverts[jour][k] = debut == fin ? k == 1 : !ferme;
            if (!ouverts[jour][k]) continue;
            std::uint32_t n = 0;
            for (std::uint32_t pas = debut; pas < fin; ++pas)
              if ((occupation.LireCase(s, jour * pj + pas) & masque) == 0) ++n;
            libres[jour][k] = std::min(n, fin - debut);
          }
        }
        restants += echecLibresApresReserve(libres, ouverts, jours, journees, garanties - 2 * journees);
      });
      if (restants < besoin) {
        raison = RaisonPasDePlaceAvecPlagesLibres;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

std::string TexteRaisonEchec(std::uint8_t raison) {
  static const char* const textes[] = {"Indéterminé",
                                       "DomaineCloturé",
                                       "PasDePlace",
                                       "PlageTropPetite",
                                       "TropCoursMM",
                                       "TropDuréeCoursMM",
                                       "PlageAvecInterclasse",
                                       "PasDePlaceAvecPlagesLibres",
                                       "PlageAvecDP",
                                       "AucuneSolution",
                                       "QuinzaineCoursFilsIncompatibleDomaine"};
  return raison <= 10 ? textes[raison] : "?";
}

// ---------------------------------------------------------------------------
// The forbidden starts

bool TRecherchePlace::Construire(TEvaluationCours& evaluation, std::uint32_t pasParJour, bool sansOccupations,
                                 std::uint32_t cours, TMotSemaines semaines, std::uint32_t nombreJours,
                                 std::string* erreur) {
  // Emptied by forgetting the weeks written: each is emptied again at its first new write.
  SemainesEcrites = 0;
  PasParJour = pasParJour;
  JourEntier = {};
  for (std::uint32_t s = 0; s < std::min<std::uint32_t>(pasParJour, PasMaximum); ++s)
    JourEntier[s / 64] |= std::uint64_t{1} << (s % 64);
  NombreJours = std::min<std::uint32_t>(nombreJours, 7);
  Cours = 0;
  Semaines = semaines & MotAnnee;
  Duree = 0;
  Decalage = 0;
  if (pasParJour > PasMaximum) {
    if (erreur != nullptr) *erreur = "La grille a plus de 256 pas par jour : la recherche de place ne la traite pas.";
    return false;
  }
  TypeCours c;
  if (cours == 0 || !TCours::Lire(evaluation.Base(), cours, c)) return true;
  TPositionGardee position(TCours::Table(evaluation.Base()));
  Cours = cours;
  Duree = c.Duree;
  if (c.Parente == PC_CoursFils && c.Place < evaluation.NonPlace()) Decalage = c.Place;
  Semaines = echecSemainesCalcul(evaluation, cours, semaines);
  if (Duree > 0) {
    OuvrirSemaines(Semaines);
    // The starts past the end of a day are the same every day and week: one day's word, set
    // on each day of each week.
    TJourInterdit fin{};
    for (std::uint32_t s = PasParJour >= Duree ? PasParJour - Duree + 1 : 0; s < PasParJour; ++s)
      fin[s / 64] |= std::uint64_t{1} << (s % 64);
    PourChaqueSemaine(Semaines, [&](std::int32_t w) {
      for (std::uint32_t jour = 0; jour < NombreJours; ++jour)
        for (std::size_t m = 0; m < MotsParJour; ++m) Interdits[static_cast<std::size_t>(w - 1)].Pas[jour][m] |= fin[m];
    });
  }
  if (!sansOccupations) MarquerIndisponibilites(evaluation);
  return true;
}

void TRecherchePlace::Interdire(std::int32_t semaine, std::uint32_t jour, bool autoriser, std::uint32_t pas) {
  if (semaine < 1 || semaine > 52 || jour >= 7 || pas >= PasParJour || pas >= PasMaximum) return;
  const auto k = static_cast<std::size_t>(semaine - 1);
  if ((SemainesEcrites >> k & 1) == 0) OuvrirSemaines(MotSemaine(semaine));
  Poser(k, jour, autoriser, pas);
}

void TRecherchePlace::InterdireSurSemaines(TMotSemaines semaines, std::uint32_t jour, bool autoriser,
                                           std::uint32_t pas) {
  if (jour >= 7 || pas >= PasParJour || pas >= PasMaximum) return;
  const TMotSemaines w = semaines & Semaines & MotAnnee;
  OuvrirSemaines(w);
  PourChaqueSemaine(w, [&](std::int32_t s) { Poser(static_cast<std::size_t>(s - 1), jour, autoriser, pas); });
}

void TRecherchePlace::OuvrirSemaines(TMotSemaines semaines) {
  const std::uint64_t demandees = (semaines & MotAnnee) >> 1;
  for (std::uint64_t nouvelles = demandees & ~SemainesEcrites; nouvelles != 0; nouvelles &= nouvelles - 1)
    Interdits[static_cast<std::size_t>(std::countr_zero(nouvelles))].Pas = {};
  SemainesEcrites |= demandees;
}

void TRecherchePlace::Poser(std::size_t k, std::uint32_t jour, bool autoriser, std::uint32_t pas) {
  std::uint64_t& mot = Interdits[k].Pas[jour][pas / 64];
  const std::uint64_t bit = std::uint64_t{1} << (pas % 64);
  mot = autoriser ? mot & ~bit : mot | bit;
}

bool TRecherchePlace::DebutInterdit(TMotSemaines semaines, std::uint32_t jour, std::uint32_t pas) const {
  if (jour >= 7 || pas >= PasMaximum) return false;
  bool interdit = false;
  // A week never written since the table was emptied forbids nothing.
  PourChaqueSemaine(semaines & MotAnnee & (SemainesEcrites << 1), [&](std::int32_t w) {
    if ((Interdits[static_cast<std::size_t>(w - 1)].Pas[jour][pas / 64] >> (pas % 64) & 1) != 0) interdit = true;
  });
  return interdit;
}

bool TRecherchePlace::JourInterdit(std::int32_t semaine, std::uint32_t jour) const {
  if (semaine < 1 || semaine > 52 || jour >= 7) return false;
  // Only the steps below PasParJour are ever set: the day is whole when they all are (never
  // when the day has more steps than a set holds, or none).
  const auto k = static_cast<std::size_t>(semaine - 1);
  return PasParJour > 0 && PasParJour <= PasMaximum && (SemainesEcrites >> k & 1) != 0 &&
         Interdits[k].Pas[jour] == JourEntier;
}

void TRecherchePlace::MarquerIndisponibilites(TEvaluationCours& evaluation) {
  TContexteEvaluation* e = evaluation.Evaluation();
  if (e == nullptr || Cours == 0 || PasParJour == 0) return;
  // The starts forbidden on one set of weeks, gathered day by day before they are set: each
  // word of a day with a start gathered is set once in each week of the set.
  std::array<TJourInterdit, 7> marques{};
  std::uint32_t joursMarques = 0;  // bit j: day j has a start gathered
  // Every start whose course (a child at its offset within the father) would cover the place.
  const auto interdirePlace = [&](std::uint32_t p) {
    const std::uint32_t jour = p / PasParJour, pas = p % PasParJour;
    if (jour >= NombreJours || jour >= 7 || pas < Decalage) return;
    const std::uint32_t haut = pas - Decalage;
    for (std::uint32_t s = haut + 1 >= Duree ? haut + 1 - Duree : 0; s <= haut && s < PasMaximum; ++s) {
      marques[jour][s / 64] |= std::uint64_t{1} << (s % 64);
      joursMarques |= 1u << jour;
    }
  };
  // The starts gathered set on the weeks of the set the table has, the weeks opened first.
  const auto poserMarques = [&](TMotSemaines semaines) {
    if (joursMarques == 0) return;
    const TMotSemaines w = semaines & Semaines & MotAnnee;
    OuvrirSemaines(w);
    PourChaqueSemaine(w, [&](std::int32_t s) {
      std::array<TJourInterdit, 7>& semaine = Interdits[static_cast<std::size_t>(s - 1)].Pas;
      for (std::uint32_t jour = 0; jour < 7; ++jour)
        if ((joursMarques >> jour & 1) != 0)
          for (std::size_t m = 0; m < MotsParJour; ++m) semaine[jour][m] |= marques[jour][m];
    });
    for (std::uint32_t jour = 0; jour < 7; ++jour)
      if ((joursMarques >> jour & 1) != 0) marques[jour] = {};
    joursMarques = 0;
  };
  // The establishment's unavailabilities: its closed half-days, the same in every week.
  const TParametresGrilleMoteur& grille = e->Parametres();
  for (std::uint32_t p = 0; p < grille.Dimensions.NombrePlaces; ++p)
    if (PlaceDansDemiJourneeLibre(grille, p)) interdirePlace(p);
  poserMarques(Semaines);
  ISourceCours& source = e->Source();
  ISourceRegles* regles = e->Services().Regles;
  if (regles == nullptr) return;
  const TypeDiagnostics tolerees = evaluation.Moteur().CausesTolerees;
  const auto marquer = [&](std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines) {
    const bool souplesTolerees = tolerees.Contient(echecCauseSouple(genre));
    for (const TDisponibiliteMoteur& d : regles->Disponibilites(CodeProprietaireDispo(genre), numero)) {
      if (d.Genre != 2 && !(d.Genre == 1 && !souplesTolerees)) continue;
      const TMotSemaines w = d.Semaines & semaines;
      if (w == 0) continue;
      for (std::uint32_t p = d.PremierePlace; p <= d.DernierePlace; ++p) interdirePlace(p);
      poserMarques(w);
    }
  };
  for (std::uint32_t numero : source.RelationsDuCours(Cours)) {
    TRelationMoteur r;
    if (!source.LireRelation(numero, r) || r.Genre == GenreMoteurGroupe || (r.Domaine & Semaines) == 0) continue;
    const TMotSemaines w = r.Domaine & Semaines;
    ParcourirRessourcesLiees(source, r.Genre, r.Ressource, LiensClasse, [&](const TRessourceLiee& l) {
      if (l.Genre != GenreMoteurGroupe && l.Genre != GenreMoteurPartie) marquer(l.Genre, l.Numero, w);
      return false;
    });
  }
}

// ---------------------------------------------------------------------------
// The ordered tests

bool DeterminerRaisonEchec(TEvaluationCours& evaluation, std::uint32_t cours, TMotSemaines semaines,
                           std::uint8_t& raison, TMotSemaines* semainesCours) {
  raison = RaisonIndeterminee;
  TypeCours c;
  TContexteEvaluation* e = evaluation.Evaluation();
  if (e == nullptr || !TCours::Lire(evaluation.Base(), cours, c)) return true;
  const TParametresGrilleMoteur& grille = e->Parametres();
  TMotSemaines w = echecSemainesCalcul(evaluation, cours, semaines);
  // 1. Closed weeks.
  const TMotSemaines potentielles = MotDe(c.DomainePotentiel) & w;
  if (potentielles != 0) {
    const TMotSemaines closes = MotDe(TCours::SemainesCloturees(evaluation.Base(), c)) & potentielles;
    if (c.Fractionnable == 0 ? closes != 0 : closes == potentielles) {
      raison = RaisonDomaineCloture;
      return false;
    }
    w = potentielles & ~closes;
  }
  // 2. Fortnight children of a father placed every week left without weeks of their fortnight.
  if (c.Periode == 2 && !TCours::SemainesFilsQuinzaineIncompatibles(evaluation.Base(), cours, DomaineDe(w)).EstVide()) {
    raison = RaisonQuinzaineFils;
    return false;
  }
  // 3. A resource of the course fully occupied on its weeks within the grid's open weeks.
  if (ITauxOccupation* taux = e->Services().Taux) {
    ISourceCours& source = e->Source();
    const TMotSemaines ouvertes = w & ~grille.SemainesFeriees;
    for (std::uint32_t numero : source.RelationsDuCours(cours)) {
      TRelationMoteur r;
      if (!source.LireRelation(numero, r) || (r.Domaine & w) == 0) continue;
      const TMotSemaines semainesRessource = r.Domaine & ouvertes;
      if (semainesRessource == 0) continue;
      const bool tolere = evaluation.Moteur().CausesTolerees.Contient(echecCauseSouple(r.Genre));
      if (taux->TauxOccupation(r.Genre, r.Ressource, semainesRessource, tolere ? 7 : 6) > 99) {
        raison = RaisonPasDePlace;
        return false;
      }
    }
  }
  // 4. The starts the course may use on those weeks.
  evaluation.PreparerFenetresMidi();
  TRecherchePlace recherche;
  if (!recherche.Construire(evaluation, grille.Dimensions.PlacesParJour, false, cours, w, grille.Dimensions.NombreJours))
    return true;
  recherche.Semaines = w;
  if (!echecScannerPlages(evaluation, recherche, c, 0)) {
    raison = RaisonPlageTropPetite;
    return false;
  }
  // 5. The subject maxima of the classes.
  if (echecMaximaMatieres(evaluation, cours, w, raison)) return false;
  // 6. Every fitting range across an inter-class break.
  if (c.AvecInterClasse != 0 && !echecAssouplissementsEnVigueur(evaluation) &&
      !echecScannerPlages(evaluation, recherche, c, 1)) {
    raison = RaisonPlageAvecInterclasse;
    return false;
  }
  // 7. No room left once the guaranteed free ranges are kept free.
  if (echecPlagesLibres(evaluation, cours, w, raison)) return false;
  // 8. Every fitting range over the half-board range.
  if (grille.AvecDemiPension && !echecScannerPlages(evaluation, recherche, c, 2)) {
    raison = RaisonPlageAvecDP;
    return false;
  }
  if (semainesCours != nullptr) *semainesCours = w;
  return true;
}

bool AnalyserEchecCours(TEvaluationCours& evaluation, std::uint32_t cours, TMotSemaines semaines,
                        TMotSemaines* semainesRecherche) {
  TNetBase* base = evaluation.Base();
  TPositionGardee position(TCours::Table(base));
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return false;
  (void)TCours::Table(base)->AllerA(cours);
  std::uint8_t raison = RaisonIndeterminee;
  bool recherche = false;
  TMotSemaines sortie = 0;
  if ((semaines & MotAnnee) == 0) {
    raison = RaisonDomaineCloture;
  } else if (c.Fractionnable != 0) {
    // Each period of its calendar in turn: the first without a reason is searched.
    std::vector<TMotSemaines> periodes;
    if (ICalendriersEmploiDuTemps* cal = ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Calendriers)
      for (const TypeDomaineHebdomadaire& p : cal->SemainesDesPeriodes(c.Calendrier)) periodes.push_back(MotDe(p) & semaines);
    if (periodes.empty()) periodes.push_back(semaines);
    for (TMotSemaines p : periodes) {
      if (DeterminerRaisonEchec(evaluation, cours, p, raison, &sortie)) {
        recherche = true;
        raison = RaisonIndeterminee;
        break;
      }
    }
  } else {
    recherche = DeterminerRaisonEchec(evaluation, cours, semaines, raison, &sortie);
  }
  if (TEmploiDuTemps* facade = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero()))
    (void)EchecUnCours(*facade, cours, raison);
  if (recherche && semainesRecherche != nullptr) *semainesRecherche = sortie;
  return recherche;
}

}  // namespace brevanor
