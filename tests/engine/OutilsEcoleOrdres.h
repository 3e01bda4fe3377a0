#pragma once
// A school described by a few numbers and built into an open base through the product's own
// orders, as a timetabler would enter it: the default calendars, periods and alternations of a
// new school, the fortnights (week A the odd weeks), subjects, teachers (a daily maximum,
// hard unavailable half-days), classes split into two parts by a partition, groups made of
// classes, rooms and room groups, then the courses (every week or one fortnight, fathers with
// a week-A and a week-B child), each with a teacher, a class, a part or a group, and a room or
// a room group, all left off the grid for the automatic placement. The choices are drawn from
// the seed alone, so one description always builds the same base.
#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Eleves.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/LiensPrevision.h"
#include "model/meetings/GenerationRencontres.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/SessionsRencontre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCreationCours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor::essai {

// What the school holds. Durations are grid steps; percentages are of the courses.
struct TDescriptionEcole {
  std::uint32_t Graine = 28;
  std::uint32_t NombreCours = 300;  // a father and its children count as one
  std::uint32_t Matieres = 12;
  std::uint32_t Professeurs = 60;
  std::uint32_t Classes = 30;  // each split into two parts
  std::uint32_t Groupes = 10;  // each made of two classes
  std::uint32_t Salles = 40;
  std::uint32_t GroupesDeSalles = 2;  // each of SallesParGroupe rooms, taking as many courses at once
  std::uint32_t SallesParGroupe = 5;
  std::uint32_t DureeMax = 3;                  // courses last 1 to DureeMax steps
  std::uint32_t PourcentQuinzaines = 15;       // week-A or week-B courses
  std::uint32_t PourcentPeres = 5;             // fathers with a week-A and a week-B child
  std::uint32_t MaxHeuresParJourProfesseur = 6;  // of every teacher (0: none)
  std::uint32_t ProfesseursIndisponibles = 3;  // one teacher in that many has a hard unavailable half-day (0: none)
  // The parent-teacher meetings, off by default: students in each class (each in one part of
  // it, with two guardians, some asking to be met separately), then meeting sessions that
  // every class takes part in, their meetings made by the session refresh.
  std::uint32_t ElevesParClasse = 0;
  std::uint32_t PourcentRencontresSeparees = 0;
  std::uint32_t SessionsRencontre = 0;
  std::int32_t DebutSession = 1020, DureeSession = 120, DureeRencontre = 10, PauseProfesseurs = 0;
};

// The small school of the engine's tests: 40 courses, 8 teachers, 4 classes with a group, 12
// rooms with a room group of two.
inline TDescriptionEcole DescriptionPetiteEcole() {
  TDescriptionEcole d;
  d.NombreCours = 40;
  d.Professeurs = 8;
  d.Classes = 4;
  d.Groupes = 1;
  d.Salles = 12;
  d.GroupesDeSalles = 1;
  d.SallesParGroupe = 2;
  return d;
}

// A school whose resources grow with its courses, so that every size is about as full: a class
// per 20 courses, a group per 60, a teacher and a room per 10 (a few at least).
inline TDescriptionEcole DescriptionEcoleCroissante(std::uint32_t nombreCours) {
  TDescriptionEcole d;
  d.NombreCours = nombreCours;
  d.Classes = std::max<std::uint32_t>(nombreCours / 20, 2);
  d.Groupes = std::max<std::uint32_t>(nombreCours / 60, 1);
  d.Professeurs = std::max<std::uint32_t>(nombreCours / 10, 4);
  d.Salles = std::max<std::uint32_t>(nombreCours / 10, 12);
  return d;
}

// A small plain school: no group, no room group, no fortnight course, no father, no teacher
// unavailable.
inline TDescriptionEcole DescriptionEcoleSimple(std::uint32_t cours, std::uint32_t matieres, std::uint32_t professeurs,
                                                std::uint32_t classes, std::uint32_t salles) {
  TDescriptionEcole d;
  d.NombreCours = cours;
  d.Matieres = matieres;
  d.Professeurs = professeurs;
  d.Classes = classes;
  d.Groupes = 0;
  d.Salles = salles;
  d.GroupesDeSalles = 0;
  d.PourcentQuinzaines = 0;
  d.PourcentPeres = 0;
  d.ProfesseursIndisponibles = 0;
  return d;
}

// The records made, by kind, in the order they were made.
struct TEcoleConstruite {
  std::vector<std::uint32_t> Matieres, Professeurs, Classes, Parties, Groupes, Salles, GroupesDeSalles;
  std::vector<std::uint32_t> Cours;  // every course made, children included
  std::vector<std::uint32_t> Peres, Fils;
  std::uint32_t Disponibilites = 0;
  std::vector<std::uint32_t> Eleves, Responsables, SessionsRencontre;
  std::string Erreur;  // what failed, when the build answered false
};

namespace detail {

inline std::string ecoleOrdresTexte(TResultatParCode* r) {
  if (r == nullptr) return "refused";
  return r->Message() + " (" + std::to_string(r->GetCode()) + ", " + std::to_string(r->GetCodeSecondaire()) + ", " +
         std::to_string(r->GetNumero()) + ")";
}

// The kind's creation order on the model; the new record's number, 0 on failure (the reason in
// the school's error).
template <class T>
std::uint32_t ecoleOrdresCreer(TNetBase* base, const char* genre, const char* ordre, const T& modele,
                               TEcoleConstruite& e) {
  TNetGenre* table = TableDuGenre(base, genre);
  if (table == nullptr) {
    e.Erreur = std::string("no table ") + genre;
    return 0;
  }
  TResultatParCode* r = nullptr;
  if (!CreerSurModeleGenre(table->Genre(), base, ordre, &modele, &r, 0)) {
    e.Erreur = std::string(ordre) + ": " + ecoleOrdresTexte(r);
    return 0;
  }
  return NumeroCourantTable(table);
}

// A model's bytes all zero, padding included: the creation copies the whole memory record, so
// one description always gives the same bytes.
template <class T>
void ecoleOrdresZero(T& modele) {
  std::memset(static_cast<void*>(&modele), 0, sizeof modele);
}

inline bool ecoleOrdresRefus(const TypeRefusMultiple& refus) {
  for (const auto& r : refus)
    if (r.Nombre != 0) return true;
  return false;
}

}  // namespace detail

// A hard unavailability of an owner every week, from one place of the week to another, made
// through its order: its number, 0 on failure (the reason in the school's text).
inline std::uint32_t CreerIndisponibiliteDure(TNetBase* base, std::uint8_t genreArticle, std::uint32_t numero,
                                              std::uint32_t premiere, std::uint32_t derniere, TEcoleConstruite& e) {
  TypeDisponibilite u;
  detail::ecoleOrdresZero(u);
  u.GenreArticle = genreArticle;
  u.NumeroArticle = numero;
  u.PlaceDebut = premiere;
  u.PlaceFin = derniere;
  u.GenreDisponibilite = GD_IndisponibiliteDure;
  u.DomaineDisponibilite = TypeDomaineHebdomadaire::AnneeEntiere();
  return detail::ecoleOrdresCreer(base, "DISPONIBILITE", "TOrdreCreerDisponibiliteSurModele", u, e);
}

// The records every school starts from, through the orders: the default calendars, periods
// (the whole year), alternations (none, every week, the fortnights) and their relations to the
// whole-year period, without which an alternation's weeks are not those of its periods; then the
// fortnights, week A the odd weeks and week B the even ones. False, with the failed step in
// erreur, when an order refused.
inline bool PreparerEcoleParOrdres(TNetBase* base, std::string& erreur) {
  for (const auto& [genre, ordre] :
       {std::pair{"CALENDRIER", "TOrdreCreerCalendriersParDefaut"}, std::pair{"PERIODE", "TOrdreCreerPeriodesParDefaut"},
        std::pair{"ALTERNANCE", "TOrdreCreerAlternancesParDefaut"},
        std::pair{"RELATIONALTERNANCEPERIODECALENDRIER", "TOrdreCreerRelationsAlternancePeriodeCalendrierParDefaut"}}) {
    TNetGenre* table = TableDuGenre(base, genre);
    TResultatParCode* r = nullptr;
    if (table == nullptr || !ExecuterOrdreGenre(OrdreGenreDeBase(table->Genre(), base, ordre, 0), &r)) {
      erreur = std::string(ordre) + ": " + detail::ecoleOrdresTexte(r);
      return false;
    }
  }
  std::array<TypeDomaineHebdomadaire, 3> frequences{TypeDomaineHebdomadaire::AnneeEntiere(), {}, {}};
  for (std::int32_t s = 1; s <= 52; ++s) (s % 2 != 0 ? frequences[1] : frequences[2]).Inclure(s);
  TResultat* resultatFrequences = nullptr;
  if (!ModifierDomainesFrequencesEtEvaluer(base, frequences, &resultatFrequences)) {
    erreur = "fortnights: " + (resultatFrequences != nullptr ? resultatFrequences->Message() : std::string());
    return false;
  }
  return true;
}

// The students, guardians and meeting sessions of the description (nothing when it asks for no
// students), through the orders; the meetings made by each session's refresh.
template <class F>
bool ConstruireRencontresEcole(TNetBase* base, const TDescriptionEcole& d, TEcoleConstruite& e, F& tirer) {
  using detail::ecoleOrdresCreer;
  if (d.ElevesParClasse == 0) return true;
  const auto refus = [&](const std::string& etape, TResultatParCode* r) {
    e.Erreur = etape + ": " + detail::ecoleOrdresTexte(r);
    return false;
  };
  for (std::size_t c = 0; c < e.Classes.size(); ++c)
    for (std::uint32_t i = 1; i <= d.ElevesParClasse; ++i) {
      const std::string nom = "E" + std::to_string(c + 1) + "-" + std::to_string(i);
      TypeEleve el = TEleve::Vierge(base);
      EcrireTexteCourt(&el.Nom, LongueurNomEleve, nom);
      const std::uint32_t eleve = ecoleOrdresCreer(base, "ELEVE", "TOrdreCreerEleveSurModele", el, e);
      if (eleve == 0) return false;
      e.Eleves.push_back(eleve);
      if (!AffecterEleveARessource(base, e.Classes[c], eleve, GenreClasse, false) ||
          !AffecterEleveARessource(base, e.Parties[2 * c + tirer(2)], eleve, GenrePartieDeClasse, false)) {
        e.Erreur = "student " + nom + " not put in its class";
        return false;
      }
      TypeResponsablesEleve re;
      detail::ecoleOrdresZero(re);
      re.Eleve = eleve;
      for (const char* qui : {"père", "mère"}) {
        TypeResponsable g;
        detail::ecoleOrdresZero(g);
        TAccesResponsables::InitialiserArticle(base, g);
        EcrireTexteCourt(&g.Nom, 20, nom);
        EcrireTexteCourt(&g.Prenoms, 25, qui);
        const std::uint32_t n = ecoleOrdresCreer(base, "RESPONSABLE", "TOrdreCreerResponsableSurModele", g, e);
        if (n == 0) return false;
        e.Responsables.push_back(n);
        (re.Responsable1 == 0 ? re.Responsable1 : re.Responsable2) = n;
      }
      re.Responsable1Convoque = re.Responsable2Convoque = 1;
      re.RencontresSeparees = tirer(100) < d.PourcentRencontresSeparees ? 1 : 0;
      TResultatParCode* r = nullptr;
      if (!CreerResponsablesEleveSurModele(base, re, &r, 0)) return refus("guardians of " + nom, r);
    }
  for (std::uint32_t i = 1; i <= d.SessionsRencontre; ++i) {
    TResultatParCode* r = nullptr;
    std::uint32_t session = 0;
    if (!CreerSessionRencontre(base, "Réunion " + std::to_string(i), TSessionRencontre::ArticleVierge(base).Jour,
                               d.DebutSession, d.DureeSession, d.DureeRencontre, TSessionRencontre::PeriodeParDefaut(base),
                               &r, 0, &session))
      return refus("meeting session", r);
    e.SessionsRencontre.push_back(session);
    if (d.PauseProfesseurs != 0 &&
        !ModifierSessionRencontreNumero(base, session, ChampSessionRencontre::DureeInterRencontresProfesseurs,
                                        d.PauseProfesseurs, &r, 0))
      return refus("teachers' pause", r);
    for (const std::uint32_t classe : e.Classes)
      if (!CreerLien(GenreRelationClasseSessionRencontre, base, classe, session, 0, &r, 0))
        return refus("class of the session", r);
    if (!ActualiserRencontresDeSession(base, session, &r, 0)) return refus("meetings of the session", r);
  }
  return true;
}

// Builds the school into the base (its context's current base, its tables declared and empty of
// school records). False, with the failed step in the school's error, when an order refused.
inline bool ConstruireEcoleParOrdres(TNetBase* base, const TDescriptionEcole& d, TEcoleConstruite& e) {
  using detail::ecoleOrdresCreer;
  std::mt19937 hasard(d.Graine);
  const auto tirer = [&](std::uint32_t n) { return n == 0 ? 0u : static_cast<std::uint32_t>(hasard() % n); };
  TContexteApplication& contexte = *base->Contexte();
  const std::int32_t numero = base->GetNumero();

  if (!PreparerEcoleParOrdres(base, e.Erreur)) return false;
  const TGrilleSemaine grille = GrilleDeBase(base);
  const std::uint32_t pasParJour = grille.PasParJour;
  std::vector<std::uint32_t> joursOuvres;
  for (std::uint32_t j = 0; j < grille.NombreJours; ++j)
    if (grille.Ouvree(j, 0) || grille.Ouvree(j, 1)) joursOuvres.push_back(j);
  if (pasParJour == 0 || joursOuvres.empty()) {
    e.Erreur = "the base's grid has no worked day";
    return false;
  }

  for (std::uint32_t i = 1; i <= d.Matieres; ++i) {
    TypeMatiere m;
    detail::ecoleOrdresZero(m);
    TMatiere::InitialiserArticle(base, m);
    EcrireTexteCourt(&m.Code, 6, "M" + std::to_string(i));
    EcrireTexteCourt(&m.Libelle, 30, "Matière " + std::to_string(i));
    const std::uint32_t n = ecoleOrdresCreer(base, "MATIERE", "TOrdreCreerMatiereSurModele", m, e);
    if (n == 0) return false;
    e.Matieres.push_back(n);
  }
  for (std::uint32_t i = 1; i <= d.Professeurs; ++i) {
    TypeProfesseur p;
    detail::ecoleOrdresZero(p);
    TAccesProfesseurs::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, 30, "Professeur " + std::to_string(i));
    p.MaxHeuresParJour = d.MaxHeuresParJourProfesseur;
    const std::uint32_t n = ecoleOrdresCreer(base, "PROFESSEUR", "TOrdreCreerProfesseurSurModele", p, e);
    if (n == 0) return false;
    e.Professeurs.push_back(n);
    if (d.ProfesseursIndisponibles != 0 && i % d.ProfesseursIndisponibles == 0) {
      // A drawn half-day, hard unavailable every week.
      const std::uint32_t jour = joursOuvres[tirer(static_cast<std::uint32_t>(joursOuvres.size()))];
      const bool matin = tirer(2) == 0;
      if (CreerIndisponibiliteDure(base, GA_Professeur, n, jour * pasParJour + (matin ? 0 : grille.DebutApresMidi),
                                   jour * pasParJour + (matin ? grille.FinMatin : pasParJour) - 1, e) == 0)
        return false;
      ++e.Disponibilites;
    }
  }
  for (std::uint32_t i = 1; i <= d.Classes; ++i) {
    TypeClasse c;
    detail::ecoleOrdresZero(c);
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, 16, "C" + std::to_string(i));
    const std::uint32_t classe = ecoleOrdresCreer(base, "CLASSE", "TOrdreCreerClasseSurModele", c, e);
    if (classe == 0) return false;
    e.Classes.push_back(classe);
    TypePartition p;
    detail::ecoleOrdresZero(p);
    TPartition::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, 12, "Demi " + std::to_string(i));
    p.Classe = classe;
    const std::uint32_t partition = ecoleOrdresCreer(base, "PARTITION", "TOrdreCreerPartitionSurModele", p, e);
    if (partition == 0) return false;
    for (const char* moitie : {"a", "b"}) {
      TypePartieDeClasse m;
      detail::ecoleOrdresZero(m);
      TAccesPartiesDeClasse::InitialiserArticle(m);
      EcrireTexteCourt(&m.Nom, LongueurNomPartieDeClasse, "C" + std::to_string(i) + moitie);
      m.Classe = classe;
      m.Partition = partition;
      const std::uint32_t partie =
          ecoleOrdresCreer(base, "PARTIEDECLASSE", "TOrdreCreerPartieDeClasseSurModele", m, e);
      if (partie == 0) return false;
      e.Parties.push_back(partie);
    }
  }
  for (std::uint32_t i = 1; i <= d.Groupes && !e.Classes.empty(); ++i) {
    TypeGroupe g;
    detail::ecoleOrdresZero(g);
    TAccesGroupes::InitialiserArticle(base, g);
    EcrireTexteCourt(&g.Nom, 16, "G" + std::to_string(i));
    const std::uint32_t groupe = ecoleOrdresCreer(base, "GROUPE", "TOrdreCreerGroupeSurModele", g, e);
    if (groupe == 0) return false;
    e.Groupes.push_back(groupe);
    const auto nombreClasses = static_cast<std::uint32_t>(e.Classes.size());
    for (std::uint32_t k = 0; k < std::min<std::uint32_t>(2, nombreClasses); ++k) {
      TypeRelationGroupeComposante r;
      detail::ecoleOrdresZero(r);
      r.Groupe = groupe;
      r.Composante = e.Classes[(2 * (i - 1) + k) % nombreClasses];
      r.GenreComposante = GenreClasse;
      if (ecoleOrdresCreer(base, "RELATIONGROUPECOMPOSANTE", "TOrdreCreerRelationGroupeComposanteSurModele", r, e) == 0)
        return false;
    }
  }
  for (std::uint32_t i = 1; i <= d.Salles + d.GroupesDeSalles; ++i) {
    const TypeSalle defaut = TAccesSalles::InitialiserArticle(base);
    TypeSalle s;
    detail::ecoleOrdresZero(s);
    s.NombreDOccurences = defaut.NombreDOccurences;
    s.Site = defaut.Site;
    s.SalleGEP = defaut.SalleGEP;
    const bool groupe = i > d.Salles;
    EcrireTexteCourt(&s.Nom, LongueurNomSalle, (groupe ? "GS" + std::to_string(i - d.Salles) : "S" + std::to_string(i)));
    if (groupe) s.NombreDOccurences = std::max<std::uint32_t>(1, d.SallesParGroupe);
    const std::uint32_t n = ecoleOrdresCreer(base, "SALLE", "TOrdreCreerSalleSurModele", s, e);
    if (n == 0) return false;
    (groupe ? e.GroupesDeSalles : e.Salles).push_back(n);
  }
  // Each room group takes rooms of its own, first to last.
  for (std::size_t g = 0; g < e.GroupesDeSalles.size(); ++g)
    for (std::uint32_t k = 0; k < d.SallesParGroupe; ++k) {
      const std::size_t s = g * d.SallesParGroupe + k;
      if (s >= e.Salles.size()) break;
      TypeRelationSalles r;
      detail::ecoleOrdresZero(r);
      r.NumeroGroupe = e.GroupesDeSalles[g];
      r.NumeroSalle = e.Salles[s];
      r.Priorite = k + 1;
      if (ecoleOrdresCreer(base, "RELATIONSALLES", "TOrdreCreerRelationSallesSurModele", r, e) == 0) return false;
    }

  if (e.Professeurs.empty() || e.Classes.empty() || e.Salles.empty() || e.Matieres.empty()) {
    e.Erreur = "a school needs teachers, classes, rooms and subjects";
    return false;
  }
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, numero);
  if (edt == nullptr) {
    e.Erreur = "no timetable facade";
    return false;
  }
  const auto uneDe = [&](const std::vector<std::uint32_t>& v) { return v[tirer(static_cast<std::uint32_t>(v.size()))]; };
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  // The resources of a course but its teacher: a class, a part or a group; a room or a room group.
  const auto ajouterRessources = [&](std::uint32_t cours) {
    const std::uint32_t tirage = tirer(6);
    std::uint8_t genre = GenreClasse;
    std::uint32_t eleves = uneDe(e.Classes);
    if (tirage == 0 && !e.Groupes.empty()) {
      genre = GenreGroupe;
      eleves = uneDe(e.Groupes);
    } else if (tirage <= 2 && !e.Parties.empty()) {
      genre = GenrePartieDeClasse;
      eleves = uneDe(e.Parties);
    }
    const bool groupeSalles = !e.GroupesDeSalles.empty() && tirer(8) == 0;
    const std::uint32_t salle = groupeSalles ? uneDe(e.GroupesDeSalles) : uneDe(e.Salles);
    const std::uint32_t cible[] = {cours};
    if (detail::ecoleOrdresRefus(ModifierRessourcesCours(*edt, cible, genre, {}, {eleves}, annee)) ||
        detail::ecoleOrdresRefus(ModifierRessourcesCours(*edt, cible, GenreSalle, {}, {salle}, annee))) {
      e.Erreur = "resources of course " + std::to_string(cours) + " refused";
      return false;
    }
    return true;
  };
  for (std::uint32_t i = 0; i < d.NombreCours; ++i) {
    const std::uint32_t duree = 1 + tirer(std::max<std::uint32_t>(1, std::min(d.DureeMax, pasParJour)));
    const std::uint32_t matiere = uneDe(e.Matieres);
    const std::uint32_t professeur[] = {uneDe(e.Professeurs)};
    const std::uint32_t tirage = tirer(100);
    const bool pere = tirage < d.PourcentPeres;
    const bool quinzaine = !pere && tirage < d.PourcentPeres + d.PourcentQuinzaines;
    const std::int32_t frequence = quinzaine ? (tirer(2) == 0 ? FC_Quinzaine1 : FC_Quinzaine2) : FC_Hebdomadaire;
    const std::uint32_t cours =
        CreerUnCoursSimple(*edt, 1, frequence, annee, duree, matiere, 0, GenreProfesseur, professeur);
    if (cours == 0) {
      e.Erreur = "course " + std::to_string(i + 1) + " not created";
      return false;
    }
    e.Cours.push_back(cours);
    if (!ajouterRessources(cours)) return false;
    if (!pere) continue;
    // A week-A child and a week-B child over the father's whole length, each with a teacher
    // and a room of its own.
    e.Peres.push_back(cours);
    for (std::int32_t periode : {PS_SemaineA, PS_SemaineB}) {
      const std::uint32_t fils = CreerCoursFils(*edt, cours, periode, 0, 0);
      if (fils == 0) {
        e.Erreur = "child of course " + std::to_string(cours) + " not created";
        return false;
      }
      e.Fils.push_back(fils);
      e.Cours.push_back(fils);
      const std::uint32_t cible[] = {fils};
      if (detail::ecoleOrdresRefus(
              ModifierRessourcesCours(*edt, cible, GenreProfesseur, {}, {uneDe(e.Professeurs)}, annee)) ||
          detail::ecoleOrdresRefus(ModifierRessourcesCours(*edt, cible, GenreSalle, {}, {uneDe(e.Salles)}, annee))) {
        e.Erreur = "resources of child " + std::to_string(fils) + " refused";
        return false;
      }
    }
  }
  return ConstruireRencontresEcole(base, d, e, tirer);
}

}  // namespace brevanor::essai
