#include "ui/resources/courses/RessourcesFicheCours.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "kernel/TableauIndices.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/people/RelationSalles.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/EnsemblesCours.h"
#include "ui/resources/TraitementParLot.h"
#include "ui/resources/courses/QuestionsActions.h"
#include "ui/resources/courses/models/RessourcesFicheCoursTextes.h"
#include "ui/resources/courses/GardeSemainesPeriodeActive.h"

namespace brevanor {

namespace {

constexpr std::uint8_t rfcInfo = 3, rfcAlerte = 5;
// The occupation causes that do not stop an edit (the course's own place, its closed weeks).
constexpr std::uint64_t rfcCausesIgnorees = (std::uint64_t{1} << 2) | (std::uint64_t{1} << 52);

void rfcMontrerRefus(const TQuestionAction& q) { PoserQuestionAction(q, ContexteFichesCours()->AfficherConfirmations); }

// A notice of the edits, always shown, of that kind.
void rfcAvis(const std::string& texte, std::uint8_t genre) {
  TQuestionAction q{std::string(), texte, true, false};
  q.Toujours = q.Avis = true;
  q.Genre = genre;
  PoserQuestionAction(q, true);
}

bool rfcSansRefus(const TypeRefusMultiple& refus) {
  for (const auto& r : refus)
    if (r.Nombre != 0) return false;
  return true;
}

TypeDomaineHebdomadaire rfcSemainesCourantes(TNetBase* base) {
  TContexteApplication* contexte = base->Contexte();
  return contexte != nullptr ? DomaineAffiche(*contexte, base->GetNumero()).Domaine
                             : TypeDomaineHebdomadaire::AnneeEntiere();
}

// The resource or one of its relatives takes part in the course on the weeks.
bool rfcApparenteeDansCours(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                            const TypeDomaineHebdomadaire& semaines) {
  return TRelationCoursRessource::ParcourirRessourcesApparentees(base, genre, ressource, cours, {}, true, false, false,
                                                                 false, semaines);
}

bool rfcPlace(const TypeCours& c) { return c.Etat != EC_NonPlace && c.Etat != EC_EnEchec; }
bool rfcVerrouille(const TypeCours& c) { return c.Etat == EC_Impose || c.Etat == EC_ToujoursPose; }

// The periods the sheet's courses meet.
TPeriodesModification rfcPeriodesFiche(TContexteFichesCours& k, const TTableauIndices& cours) {
  TPeriodesModification p;
  const TypeDomaineHebdomadaire w = rfcSemainesCourantes(k.Base);
  p.PeriodeActiveRestreinte = !(w == TypeDomaineHebdomadaire::AnneeEntiere());
  if (TContexteApplication* contexte = k.Base->Contexte())
    p.NomPeriodeActive = TPeriode::GetNom(k.Base, DomaineAffiche(*contexte, k.Base->GetNumero()).PeriodeCourante);
  if (NombreCoursDansPeriodesCloturees(k.Base, cours) > 0) {
    p.NombrePeriodesCloturees = UnePeriodeCloturee(k.Base, cours) ? 1 : 2;
    p.NomsPeriodesCloturees = NomsPeriodesCloturees(k.Base, cours);
  }
  return p;
}

// The refusal of removing the only resource of the course, naming the period when it is not
// the whole year while the current weeks are.
void rfcRefuserUnique(TNetBase* base) {
  const bool anneeCourante = rfcSemainesCourantes(base) == TypeDomaineHebdomadaire::AnneeEntiere();
  std::uint32_t periode = 0;
  if (TContexteApplication* contexte = base->Contexte()) periode = DomaineAffiche(*contexte, base->GetNumero()).PeriodeCourante;
  const bool nommer = !anneeCourante && periode > 1;
  rfcMontrerRefus(RefusRetraitRessourceUnique(nommer, nommer ? TPeriode::GetNom(base, periode) : std::string(),
                                           &TraduireOuCle));
}

// The sheet's courses, each through the routine in the batch driver.
std::vector<std::uint32_t> rfcSurCoursFiche(const TRoutineCours& routine) {
  TOptionsTraitementParLot options;
  options.AvecJauge = true;
  options.ActualiserClasses = true;
  return TraiterCoursParLot(routine, {}, options);
}

TRoutineCours rfcRoutine(const TEditionRessourceFiche& edition, std::uint32_t nouvelle) {
  return [edition, nouvelle](bool& modifie) {
    if (edition.Genre == GenreProfesseur || edition.Genre == GenreSalle)
      ModifierRessourceProfOuSalle(edition, nouvelle, modifie);
    else
      ModifierRessourceGroupeClassePartie(edition, nouvelle, modifie);
  };
}

}  // namespace

TypeDomaineHebdomadaire SemainesRessourceDansCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                                   std::uint32_t ressource) {
  TypeDomaineHebdomadaire w;
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(
           base, cours, genre, TypeDomaineHebdomadaire::AnneeEntiere())) {
    TypeRelationCoursRessource r;
    if (TRelationCoursRessource::Lire(base, relation, r) && r.Ressource == ressource) w = w | r.DomaineRelation;
  }
  return w;
}

bool EstRessourceUnique(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                        const TypeDomaineHebdomadaire& semaines) {
  if ((SemainesRessourceDansCours(base, cours, genre, ressource) & semaines).EstVide()) return false;
  std::uint32_t d = 0;
  for (const std::uint8_t g : {GenreProfesseur, GenreClasse, GenrePartieDeClasse, GenreSalle})
    d += TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(base, cours, g, semaines);
  if (genre == GenreGroupe) return TRelationGroupeComposante::NombreComposantesGroupe(base, ressource) >= d;
  return d < 2;
}

void ModifierRessourceProfOuSalle(const TEditionRessourceFiche& edition, std::uint32_t nouvelle, bool& modifie) {
  TContexteFichesCours& k = *ContexteFichesCours();
  IAffichagesFichesCours& a = k.GetAffichages();
  modifie = false;
  const std::uint32_t cours = TCours::Courant(k.Base);
  TypeCours c;
  if (k.Facade == nullptr || !TCours::Lire(k.Base, cours, c)) return;
  const std::uint8_t g = edition.Genre;
  const std::uint32_t o = edition.Remplacee;
  if (o == 0 && nouvelle == 0) return;
  TypeDomaineHebdomadaire w = TCours::GetSemainesDeLAnnee(k.Base, cours);
  if (o != 0) {
    if (!rfcApparenteeDansCours(k.Base, g, o, cours, w)) return;
    const TypeDomaineHebdomadaire semainesO = SemainesRessourceDansCours(k.Base, cours, g, o) & w;
    if (NombreSimultaneRessource(k.Base, g, o) == 1 && !semainesO.EstVide()) w = semainesO;
  }
  const bool coEnseignement = TCours::EstCoEnseignement(k.Base, cours);
  const std::uint32_t professeurs = TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(
      k.Base, cours, GenreProfesseur, rfcSemainesCourantes(k.Base));
  if (nouvelle == 0) {
    if (g == GenreProfesseur)
      if (const auto refus = RefusRetraitCoEnseignement(coEnseignement, professeurs, &TraduireOuCle)) {
        rfcMontrerRefus(*refus);
        return;
      }
    if (EstRessourceUnique(k.Base, cours, g, o, w)) {
      rfcRefuserUnique(k.Base);
      return;
    }
  } else {
    if (g == GenreProfesseur)
      if (const auto refus = RefusAjoutCoEnseignement(coEnseignement, o != 0, professeurs, &TraduireOuCle)) {
        rfcMontrerRefus(*refus);
        return;
      }
    // A child course takes a room, and a teacher only in place of another.
    if (c.Parente == PC_CoursFils && g == GenreProfesseur && o == 0) return;
    const bool salleMultiple = g == GenreSalle && NombreSimultaneRessource(k.Base, g, nouvelle) > 1;
    const bool dansGroupeSalles =
        g == GenreSalle && !TRelationSalles::GroupesAscendants(k.Base, nouvelle, false).empty();
    if (!salleMultiple) w = w - SemainesRessourceDansCours(k.Base, cours, g, nouvelle);
    if (rfcPlace(c) || rfcVerrouille(c)) w = w & c.DomaineCours;
    if ((edition.Strict || salleMultiple || dansGroupeSalles) &&
        (a.CausesOccupationRessource(g, nouvelle, cours, w) & ~rfcCausesIgnorees) != 0)
      return;
    if (w.EstVide()) return;
  }
  std::vector<std::uint32_t> retirer, ajouter;
  if (o != 0) retirer.push_back(o);
  if (nouvelle != 0) ajouter.push_back(nouvelle);
  if (ModifierRessourcesUnCours(*k.Facade, cours, g, retirer, ajouter, w, ORC_SupprimerRelationPere) != 0) return;
  a.RecalculerTriCours(cours, {});
  if (o != 0) a.RessourceAMettreAJour(g, o);
  if (nouvelle != 0) a.RessourceAMettreAJour(g, nouvelle);
  modifie = true;
}

void ModifierRessourceGroupeClassePartie(const TEditionRessourceFiche& edition, std::uint32_t nouvelle, bool& modifie) {
  TContexteFichesCours& k = *ContexteFichesCours();
  IAffichagesFichesCours& a = k.GetAffichages();
  modifie = false;
  const std::uint32_t cours = TCours::Courant(k.Base);
  TypeCours c;
  if (k.Facade == nullptr || !TCours::Lire(k.Base, cours, c) || c.Parente == PC_CoursFils) return;
  const std::uint8_t g = edition.Genre;
  const std::uint32_t o = edition.Remplacee;
  if (o == 0 && nouvelle == 0) return;
  TypeDomaineHebdomadaire w = TCours::GetSemainesDeLAnnee(k.Base, cours);
  if (o != 0) {
    w = w & SemainesRessourceDansCours(k.Base, cours, g, o);
    if (w.EstVide() || !rfcApparenteeDansCours(k.Base, g, o, cours, w)) return;
  }
  if (nouvelle == 0) {
    if (EstRessourceUnique(k.Base, cours, g, o, w)) {
      rfcRefuserUnique(k.Base);
      return;
    }
    if (rfcPlace(c) && (w & c.DomaineCours).EstVide()) return;
  } else {
    if (o == 0 && rfcApparenteeDansCours(k.Base, g, nouvelle, cours, w)) return;
    if (edition.Strict && (a.CausesOccupationRessource(g, nouvelle, cours, w) & ~rfcCausesIgnorees) != 0) return;
    if (!CalendriersCompatiblesPourAjout(k.Base, g, nouvelle, cours, false, w, o)) return;
  }
  TNetBaseZoK* base = k.Facade->NetBase();
  if (base == nullptr) return;
  // The old one off and the new one on in one transaction: either refused, neither stays.
  {
    TTransactionGardee transaction(base->DebuterTransaction(false));
    {
      const std::vector<std::uint32_t> compactes{cours};
      const TCompactageBloque compactage(*k.Facade, compactes);
      const std::uint32_t cible[] = {cours};
      if (o != 0 && !rfcSansRefus(ModifierRessourcesCours(*k.Facade, cible, g, {o}, {}, w))) return;
      if (nouvelle != 0 && !rfcSansRefus(ModifierRessourcesCours(*k.Facade, cible, g, {}, {nouvelle}, w))) return;
      TypeCours apres;
      if (TCours::Lire(k.Base, cours, apres) && apres.DomainePotentiel == c.DomainePotentiel &&
          ModifierAlternanceUnCours(*k.Facade, cours, c.Alternance, TypeDomaineHebdomadaire::AnneeEntiere()) != 0)
        return;
    }
    if (TErreur* e = transaction.Valider()) Liberer(e);
  }
  a.RecalculerTriCours(cours, {});
  if (o != 0) a.RessourceAMettreAJour(g, o);
  if (nouvelle != 0) a.RessourceAMettreAJour(g, nouvelle);
  if (a.EchangeActif()) a.ActualiserDonneesEchangeCours(cours);
  modifie = true;
}

std::vector<std::uint32_t> ModifierRessourceCours(std::uint8_t genre, std::uint32_t remplacee,
                                                  const std::vector<std::uint32_t>& ressources) {
  TContexteFichesCours& k = *ContexteFichesCours();
  if (k.FicheGlobale == nullptr || k.FicheGlobale->EstVide() || ressources.empty()) return {};
  const bool plusieurs = k.FicheGlobale->Cours.GetNombreElements() > 1;
  const TGesteRessource geste = remplacee != 0        ? TGesteRessource::Remplacer
                                : ressources.size() > 1 ? TGesteRessource::AjouterPlusieurs
                                                        : TGesteRessource::AjouterUne;
  const TQuestionAction q = QuestionModificationRessource(geste, plusieurs, rfcPeriodesFiche(k, k.FicheGlobale->Cours),
                                                          k.AfficherConfirmations, &TraduireOuCle);
  if (!PoserQuestionAction(q, k.AfficherConfirmations)) return {};
  k.GetAffichages().MasquerBlocsFlottants();
  TEditionRessourceFiche edition{genre, remplacee, plusieurs};
  std::vector<std::uint32_t> modifies;
  for (const std::uint32_t r : ressources) {
    modifies = rfcSurCoursFiche(rfcRoutine(edition, r));
    // The next resource is added beside the first one.
    edition.Remplacee = 0;
  }
  return modifies;
}

std::vector<std::uint32_t> RemplacerRessource(std::uint8_t genre, std::uint32_t ancienne, std::uint32_t nouvelle) {
  TContexteFichesCours& k = *ContexteFichesCours();
  if (k.FicheGlobale == nullptr || k.FicheGlobale->EstVide()) return {};
  const TEditionRessourceFiche edition{genre, ancienne, k.FicheGlobale->Cours.GetNombreElements() > 1};
  return rfcSurCoursFiche(rfcRoutine(edition, nouvelle));
}

std::vector<std::uint32_t> EnleverRessource(std::uint8_t genre, std::uint32_t ressource) {
  TContexteFichesCours& k = *ContexteFichesCours();
  if (k.FicheGlobale == nullptr || k.FicheGlobale->EstVide() || ressource == 0) return {};
  const bool plusieurs = k.FicheGlobale->Cours.GetNombreElements() > 1;
  const TQuestionAction q =
      QuestionRetraitRessource(plusieurs, rfcPeriodesFiche(k, k.FicheGlobale->Cours), &TraduireOuCle);
  if (!PoserQuestionAction(q, k.AfficherConfirmations)) return {};
  return rfcSurCoursFiche(rfcRoutine(TEditionRessourceFiche{genre, ressource, plusieurs}, 0));
}

std::vector<std::uint32_t> EnleverRessourcesDesCours(std::uint8_t genre) {
  TContexteFichesCours& k = *ContexteFichesCours();
  if (k.FicheGlobale == nullptr || k.Facade == nullptr) return {};
  TTableauIndices cours;
  cours.Assigner(k.FicheGlobale->Cours);
  const std::int32_t n0 = cours.GetNombreElements();
  std::string compteRendu;
  RetirerCoursHorsPeriodeActive(k.Base, cours, compteRendu);
  const std::uint32_t n1 = static_cast<std::uint32_t>(cours.GetNombreElements());
  if (n1 == 0) {
    if (n0 != 0) rfcAvis(compteRendu, rfcInfo);
    return {};
  }
  TSituationRetraitGenre s;
  s.Nombre = n1;
  s.TousDansPeriodeActive = TousCoursEntierementDansPeriodeActive(k.Base, cours);
  s.ContientFixe = NombreCoursFixes(k.Base, cours) > 0;
  s.Periodes = rfcPeriodesFiche(k, cours);
  s.AfficherConfirmations = k.AfficherConfirmations;
  if (const auto q = QuestionRetraitRessourcesGenre(s, &TraduireOuCle))
    if (!PoserQuestionAction(*q, k.AfficherConfirmations)) return {};
  const std::vector<std::uint32_t> modifies = rfcSurCoursFiche([&](bool& modifie) {
    modifie = false;
    const std::uint32_t n = TCours::Courant(k.Base);
    const TypeDomaineHebdomadaire w = TCours::GetSemainesDeLAnnee(k.Base, n);
    const std::vector<std::uint32_t> ressources =
        TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(k.Base, n, genre, w);
    if (ressources.empty()) return;
    const std::uint32_t cible[] = {n};
    if (!rfcSansRefus(ModifierRessourcesCours(*k.Facade, cible, genre, ressources, {}, w))) return;
    k.GetAffichages().RecalculerTriCours(n, {});
    modifie = true;
  });
  if (const auto r = CompteRenduRetraitRessourcesGenre(static_cast<std::uint32_t>(modifies.size()), n1, &TraduireOuCle))
    PoserQuestionAction(*r, k.AfficherConfirmations);
  return modifies;
}

std::vector<std::uint32_t> ChangerMatiere(std::uint32_t matiere, std::uint8_t modalite, std::uint32_t remplacee,
                                          std::uint8_t modaliteRemplacee) {
  TContexteFichesCours& k = *ContexteFichesCours();
  TContexteApplication* contexte = k.Base != nullptr ? k.Base->Contexte() : nullptr;
  if (k.FicheGlobale == nullptr || k.Facade == nullptr || contexte == nullptr) return {};
  TTableauIndices cours;
  cours.Assigner(k.FicheGlobale->Cours);
  std::string compteRendu;
  RetirerCoursHorsPeriodeActive(k.Base, cours, compteRendu);
  if (cours.GetNombreElements() == 0) {
    rfcAvis(compteRendu, rfcAlerte);
    return {};
  }
  TSituationChangementMatiere s;
  s.Nombre = static_cast<std::uint32_t>(cours.GetNombreElements());
  s.DansPeriodesCloturees = NombreCoursDansPeriodesCloturees(k.Base, cours);
  s.TousDansPeriodeActive = TousCoursEntierementDansPeriodeActive(k.Base, cours);
  s.Periodes = rfcPeriodesFiche(k, cours);
  s.CompteRendu = compteRendu;
  s.AfficherConfirmations = k.AfficherConfirmations;
  const TQuestionChangementMatiere q = QuestionChangementMatiere(s, &TraduireOuCle);
  if (q.Arret) {
    PoserQuestionAction(*q.Question, k.AfficherConfirmations);
    return {};
  }
  if (q.Question && !PoserQuestionAction(*q.Question, k.AfficherConfirmations)) return {};
  if (matiere == 0) return {};
  // The per-calendar weeks are the whole year less the closed weeks while the subject changes,
  // and come back however the change ends.
  TDomaineAffiche& domaine = DomaineAffiche(*contexte, k.Base->GetNumero());
  const TGardeSemainesPeriodeActive gardees(k.Base);
  for (std::size_t i = 0; i < domaine.ParCalendrier.size(); ++i)
    domaine.ParCalendrier[i] = TypeDomaineHebdomadaire::AnneeEntiere() - domaine.Cloturees[i];
  IAffichagesFichesCours& a = k.GetAffichages();
  TOptionsTraitementParLot options;
  options.AvecJauge = true;
  options.ActualiserClasses = true;
  options.SansFiltre = true;
  const std::vector<std::uint32_t> modifies = TraiterCoursParLot(
      [&](bool& modifie) {
        modifie = false;
        const std::uint32_t n = TCours::Courant(k.Base);
        TypeCours c;
        if (!TCours::Lire(k.Base, n, c) || c.Matiere != remplacee || c.ModaliteDElection != modaliteRemplacee) return;
        if (!(TCours::GetSemainesDeLAnnee(k.Base, n) & SemainesClotureesCours(k.Base, n)).EstVide()) return;
        if (ModifierMatiereUnCours(*k.Facade, n, matiere, modalite) != 0) return;
        if (matiere != remplacee && a.EchangeActif()) a.ActualiserDonneesEchangeCours(n);
        a.RecalculerTriCours(n, {});
        modifie = true;
      },
      {}, options);
  a.ActualiserSyntheseFicheCours(*k.FicheGlobale);
  return modifies;
}

bool GestePermisFicheRestreinte(std::uint8_t liste, bool ajout) {
  if (ajout) return liste == ListeFicheSalles;
  return liste == ListeFicheMatieres || liste == ListeFicheProfesseurs || liste == ListeFicheSalles;
}

std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesLieesFiche(TNetBase* base, std::uint8_t genre,
                                                                        std::uint32_t ressource) {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> liees{{genre, ressource}};
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  IRessourcesRelations* relations =
      contexte != nullptr ? ServicesRelations(*contexte, base->GetNumero()).Ressources : nullptr;
  if (relations == nullptr) return liees;
  // The relatives a course shares with the resource: a part's class, a class's parts.
  TOptionsRessourcesLiees options;
  options.ClasseDePartie = genre == GenrePartieDeClasse;
  options.PartiesComposantesLiens = genre == GenreClasse;
  (void)relations->ParcourirRessourcesLiees(genre, ressource, options, [&](std::uint8_t g, std::uint32_t r) {
    if (std::find(liees.begin(), liees.end(), std::pair{g, r}) == liees.end()) liees.emplace_back(g, r);
    return false;
  });
  return liees;
}

namespace {

// The sheet list of a resource genre (teachers, groups, classes, parts, rooms).
std::uint8_t rfcListeDeGenre(std::uint8_t genre) {
  switch (genre) {
    case GenreGroupe: return ListeFicheGroupes;
    case GenreClasse: return ListeFicheClasses;
    case GenrePartieDeClasse: return ListeFichePartiesDeClasse;
    case GenreSalle: return ListeFicheSalles;
    default: return ListeFicheProfesseurs;
  }
}

// Takes the resource and its relatives off the sheet's lists; true when one was there.
bool rfcRetirerAvecLiees(TNetBase* base, TContenuFicheCours& fiche, std::uint8_t liste, std::uint32_t ressource) {
  bool retire = false;
  for (const auto& [g, r] : RessourcesLieesFiche(base, GenreDeListeFicheCours(liste), ressource)) {
    const std::uint8_t l = g == GenreDeListeFicheCours(liste) && r == ressource ? liste : rfcListeDeGenre(g);
    retire = std::erase_if(fiche.Entrees, [&, r = r](const TEntreeFicheCours& e) {
               return e.Liste == l && e.Ressource == r;
             }) > 0 || retire;
  }
  return retire;
}

}  // namespace

std::optional<TQuestionAction> AjouterRessourceSelectionnee(TNetBase* base, TContenuFicheCours& fiche,
                                                            std::uint8_t liste, std::uint32_t ressource,
                                                            std::uint32_t nombreDemande, std::uint32_t& remplacee,
                                                            std::uint8_t modeFiche) {
  const std::uint8_t genre = GenreDeListeFicheCours(liste);
  TQuestionAction refus;
  refus.Demander = refus.Toujours = refus.Avis = true;
  refus.Genre = rfcAlerte;
  if (liste == ListeFicheGroupes && TRelationGroupeComposante::NombreComposantesGroupe(base, ressource) == 0) {
    refus.Texte = TraduireOuCle("WinEditeGroupeSansComposante");
    return refus;
  }
  const std::uint32_t capacite = NombreSimultaneRessource(base, genre, ressource);
  const std::uint32_t nombre = liste == ListeFicheSalles && capacite > 1 ? std::max<std::uint32_t>(nombreDemande, 1) : 1;
  std::uint32_t dejaLa = 0;
  for (const TEntreeFicheCours& e : fiche.Entrees)
    if (e.Liste != ListeFicheMatieres && GenreDeListeFicheCours(e.Liste) == genre && e.Ressource == ressource)
      dejaLa += e.Nombre;
  if (modeFiche != ModeFicheSansControle && (capacite < dejaLa || capacite - dejaLa < nombre)) {
    refus.Texte = TraduireOuCle("WinEditeSalleOuGroupeSallesCompletementUtilise");
    return refus;
  }
  if (remplacee != 0) rfcRetirerAvecLiees(base, fiche, liste, remplacee);
  remplacee = ressource;
  for (const auto& [g, r] : RessourcesLieesFiche(base, genre, ressource)) {
    const std::uint8_t l = g == genre && r == ressource ? liste : rfcListeDeGenre(g);
    fiche.Entrees.push_back({l, r, nombre, 0});
  }
  return std::nullopt;
}

void AjouterMatiereFicheCours(TContenuFicheCours& fiche, std::uint32_t matiere, std::int32_t modalite,
                              std::uint8_t modeFiche) {
  auto ligne = std::find_if(fiche.Entrees.begin(), fiche.Entrees.end(),
                            [](const TEntreeFicheCours& e) { return e.Liste == ListeFicheMatieres; });
  const bool avecMatiere = ligne != fiche.Entrees.end() && ligne->Ressource != 0;
  if (avecMatiere || modeFiche == ModeFicheSansControle) {
    const bool presente = std::any_of(fiche.Entrees.begin(), fiche.Entrees.end(), [&](const TEntreeFicheCours& e) {
      return e.Liste == ListeFicheMatieres && e.Ressource == matiere;
    });
    if (!presente) fiche.Entrees.push_back({ListeFicheMatieres, matiere, 1, modalite});
    return;
  }
  if (ligne == fiche.Entrees.end())
    fiche.Entrees.insert(fiche.Entrees.begin(), {ListeFicheMatieres, matiere, 1, modalite});
  else
    *ligne = {ListeFicheMatieres, matiere, 1, modalite};
}

bool RetirerElementFicheCours(TContenuFicheCours& fiche, std::uint8_t liste, std::uint32_t ressource,
                              std::uint8_t modeFiche) {
  TContexteFichesCours* k = ContexteFichesCours();
  if (k != nullptr) k->GetAffichages().MasquerSelectionRessourcesFiche();
  bool retire = false;
  if (liste == ListeFicheMatieres) {
    if (modeFiche == ModeFicheSansControle)
      retire = std::erase_if(fiche.Entrees, [&](const TEntreeFicheCours& e) {
                 return e.Liste == liste && e.Ressource == ressource;
               }) > 0;
  } else {
    retire = rfcRetirerAvecLiees(k != nullptr ? k->Base : nullptr, fiche, liste, ressource);
  }
  if (k != nullptr) k->GetAffichages().ActualiserFicheCours(true);
  return retire;
}

std::uint32_t LigneAbsolueFicheCours(const TContenuFicheCours& fiche, std::uint8_t liste, std::uint32_t ligne) {
  std::uint32_t avant = 0;
  for (std::uint8_t l = 0; l < liste; ++l)
    avant += 1 + static_cast<std::uint32_t>(std::count_if(fiche.Entrees.begin(), fiche.Entrees.end(),
                                                          [l](const TEntreeFicheCours& e) { return e.Liste == l; }));
  return 1 + avant + ligne;
}

std::optional<TLigneFicheCours> LigneFicheCours(const TContenuFicheCours& fiche, std::uint32_t absolue) {
  if (absolue == 0) return std::nullopt;
  std::uint32_t reste = absolue - 1;
  for (std::uint8_t l = ListeFicheMatieres; l <= ListeFicheSalles; ++l) {
    if (reste == 0) return TLigneFicheCours{l, true, 0};
    --reste;
    for (std::size_t i = 0; i < fiche.Entrees.size(); ++i) {
      if (fiche.Entrees[i].Liste != l) continue;
      if (reste == 0) return TLigneFicheCours{l, false, i};
      --reste;
    }
  }
  return std::nullopt;
}

std::vector<std::uint32_t> ChoixRessourcesValide(std::uint8_t genre, bool ajout, std::uint32_t remplacee,
                                                 const std::vector<IAffichagesFichesCours::TRessourceChoisieFiche>& choix) {
  TContexteFichesCours& k = *ContexteFichesCours();
  if (choix.empty()) return {};
  std::vector<std::uint32_t> ressources;
  for (const auto& c : choix) {
    const std::uint32_t fois = genre == GenreSalle ? std::max<std::uint32_t>(c.Nombre, 1) : 1;
    ressources.insert(ressources.end(), fois, c.Ressource);
  }
  k.GetAffichages().MasquerSelectionRessourcesFiche();
  if (ressources.size() == 1 && genre == GenreGroupe &&
      TRelationGroupeComposante::NombreComposantesGroupe(k.Base, ressources[0]) == 0) {
    rfcAvis(TraduireOuCle("WinEditeGroupeSansComposante"), rfcAlerte);
    return {};
  }
  return ModifierRessourceCours(genre, ajout ? 0 : remplacee, ressources);
}

std::vector<std::uint32_t> ModifierRessourceLigneFicheCours(const TFicheGestes& fiche, std::uint8_t numero,
                                                           std::uint32_t ligneSelectionnee) {
  TContexteFichesCours& k = *ContexteFichesCours();
  IAffichagesFichesCours& a = k.GetAffichages();
  if (fiche.Lignes == nullptr || numero == 0 || numero > ListeFicheSalles + 1 || k.FicheGlobale == nullptr) return {};
  const std::uint8_t liste = numero - 1;
  const std::optional<TLigneFicheCours> ligne =
      LigneFicheCours(*fiche.Lignes, LigneAbsolueFicheCours(*fiche.Lignes, liste, ligneSelectionnee));
  if (!ligne || ligne->Liste != liste) return {};
  bool ajout = ligne->Ajout;
  std::optional<std::size_t> entree;
  if (!ajout) entree = ligne->Entree;
  // With a single course, the subjects' "add" line replaces the sheet's subject.
  if (liste == ListeFicheMatieres && ajout && k.FicheGlobale->Cours.GetNombreElements() == 1) {
    const auto sujet = std::find_if(fiche.Lignes->Entrees.begin(), fiche.Lignes->Entrees.end(),
                                    [](const TEntreeFicheCours& e) { return e.Liste == ListeFicheMatieres; });
    if (sujet != fiche.Lignes->Entrees.end()) {
      ajout = false;
      entree = static_cast<std::size_t>(sujet - fiche.Lignes->Entrees.begin());
      a.ActualiserFicheCours(true);
    }
  }
  if (fiche.Restreinte && !GestePermisFicheRestreinte(liste, ajout)) return {};
  const TEntreeFicheCours remplacee = entree ? fiche.Lignes->Entrees[*entree] : TEntreeFicheCours{liste, 0, 1, 0};
  if (liste != ListeFicheMatieres) {
    const std::uint8_t genre = GenreDeListeFicheCours(liste);
    return ChoixRessourcesValide(genre, ajout, remplacee.Ressource, a.ChoisirRessourcesFiche(genre));
  }
  if (ajout) return {};
  const auto matieres = a.ChoisirMatieresFiche();
  if (matieres.empty() || matieres.front().first == 0) return {};
  return ChangerMatiere(matieres.front().first, static_cast<std::uint8_t>(matieres.front().second),
                        remplacee.Ressource, static_cast<std::uint8_t>(remplacee.Octet));
}

void ChoisirRessourcesFicheCours(const TFicheGestes& fiche, std::uint8_t listePlusUn, std::uint32_t ligne,
                                 std::uint32_t drapeaux) {
  TContexteFichesCours& k = *ContexteFichesCours();
  IAffichagesFichesCours& a = k.GetAffichages();
  if (fiche.Lignes == nullptr || listePlusUn == 0 || listePlusUn > ListeFicheSalles + 1) return;
  const std::uint8_t liste = listePlusUn - 1;
  if (liste == ListeFicheMatieres) {
    for (const auto& [matiere, modalite] : a.ChoisirMatieresFiche())
      AjouterMatiereFicheCours(*fiche.Lignes, matiere, modalite, fiche.Mode);
    a.ActualiserFicheCours(true);
    return;
  }
  // The row's resource (the list's entries from 1) is the one replaced, unless adding.
  std::uint32_t remplacee = 0;
  if ((drapeaux & DrapeauAjoutFiche) == 0 && ligne > 0) {
    std::uint32_t i = 0;
    for (const TEntreeFicheCours& e : fiche.Lignes->Entrees)
      if (e.Liste == liste && ++i == ligne) {
        remplacee = e.Ressource;
        break;
      }
  }
  const std::uint8_t genre = GenreDeListeFicheCours(liste);
  const auto choix = a.ChoisirRessourcesFiche(genre);
  for (const auto& c : choix) {
    if (liste == ListeFicheProfesseurs && NombreSimultaneRessource(k.Base, genre, c.Ressource) > 1) {
      TQuestionAction q{std::string(),
                        TraduireOuCle("WinEditeAttention1") + "\n" + TraduireOuCle("WinEditeAttention2"), true,
                        false};
      if (!PoserQuestionAction(q, k.AfficherConfirmations)) continue;
    }
    if (const auto refus =
            AjouterRessourceSelectionnee(k.Base, *fiche.Lignes, liste, c.Ressource, c.Nombre, remplacee, fiche.Mode))
      rfcMontrerRefus(*refus);
  }
  a.MasquerSelectionRessourcesFiche();
  a.ActualiserFicheCours(true);
}

}  // namespace brevanor

