// The timetable balance of hours planned and held.
#include "daily/windows/models/BilanZOKModele.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/objects/Comparateurs.h"
#include "core/objects/Traduction.h"
#include "model/absences/Absences.h"
#include "model/absences/AnnulationsCours.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/absences/RelationsRemplacantMatiere.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/orders/Genres.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

// The instantiations that the header's extern template declarations rely on; without them the
// users of the table would not link.
template class TTableAffichage<TLigneBilanZOK>;
template class TIndexTableAffichage<TLigneBilanZOK>;

namespace {

constexpr TChaineDeRessource RS_BilanEtSesParties{"AffZOK_BilanZOK_RS_EtSesParties", "et ses parties"};

// Compares the pairs in the order given and stops at the first that differs, so the order of the
// list is the sort priority; 0 means all are equal. Pointers spare copies of the strings in the
// list.
int bzTextes(std::initializer_list<std::pair<const std::string*, const std::string*>> textes) {
  int r = 0;
  for (const auto& [a, b] : textes)
    if (ComparerChaines(*a, *b, r)) return r;
  return 0;
}

TDuree bzPlus(TDuree a, TDuree b) { return TDuree(a.Valeur() + b.Valeur()); }

}  // namespace

// The four orders of the rows. Two start with the shown flag and serve the display; the other two
// ignore it and keep the tree's order however rows are folded. The tree depends on a parent, whose
// deeper texts are empty, coming just before its descendants.
TTableBilanZOK::TTableBilanZOK()
    : Index1(AjouterIndex(false,
                          [](const TLigneBilanZOK& a, const TLigneBilanZOK& b) {
                            int r = 0;
                            // The operands are swapped so that shown rows come first;
                            // NombreLignesVisiblesBilan counts on it and stops at the first hidden
                            // row.
                            if (ComparerOctets(b.Visible, a.Visible, r)) return r;
                            if ((r = bzTextes({{&a.CodeMatiere, &b.CodeMatiere},
                                               {&a.NomNiveau, &b.NomNiveau},
                                               {&a.NomGroupe, &b.NomGroupe},
                                               {&a.Partition, &b.Partition},
                                               {&a.NomRessource, &b.NomRessource}})) != 0)
                              return r;
                            (void)ComparerCardinaux(a.Niveau, b.Niveau, r);
                            return r;
                          })),
      Index2(AjouterIndex(true,
                          [](const TLigneBilanZOK& a, const TLigneBilanZOK& b) {
                            // AjouterLigne finds the row to add to by this key, so it takes in the
                            // reduced part's texts as well: a reduced row never merges with the
                            // whole class's row. The shown flag stays out, since folding must not
                            // change a row's identity.
                            int r = bzTextes({{&a.CodeMatiere, &b.CodeMatiere},
                                              {&a.NomNiveau, &b.NomNiveau},
                                              {&a.NomGroupe, &b.NomGroupe},
                                              {&a.Partition, &b.Partition},
                                              {&a.NomRessource, &b.NomRessource},
                                              {&a.PartitionReduite, &b.PartitionReduite},
                                              {&a.PartieReduite, &b.PartieReduite}});
                            if (r != 0) return r;
                            (void)ComparerCardinaux(a.Niveau, b.Niveau, r);
                            // The level settles equal texts. By subject with levels managed, a
                            // class whose level label is empty gives a level row with the same
                            // texts as its subject's row; levels 2 and 1 still keep the two apart.
                            return r;
                          })),
      Index3(AjouterIndex(false,
                          [](const TLigneBilanZOK& a, const TLigneBilanZOK& b) {
                            int r = 0;
                            if (ComparerOctets(b.Visible, a.Visible, r)) return r;
                            if ((r = bzTextes({{&a.NomNiveau, &b.NomNiveau},
                                               {&a.NomGroupe, &b.NomGroupe},
                                               {&a.Partition, &b.Partition},
                                               {&a.NomRessource, &b.NomRessource},
                                               {&a.CodeMatiere, &b.CodeMatiere},
                                               {&a.PartitionReduite, &b.PartitionReduite},
                                               {&a.PartieReduite, &b.PartieReduite}})) != 0)
                              return r;
                            (void)ComparerCardinaux(a.Niveau, b.Niveau, r);
                            return r;
                          })),
      Index4(AjouterIndex(false, [](const TLigneBilanZOK& a, const TLigneBilanZOK& b) {
        // Must keep the same text order as Index3: BasculerLigneBilan finds descendants here, and
        // they have to be those the display shows under the row.
        int r = bzTextes({{&a.NomNiveau, &b.NomNiveau},
                          {&a.NomGroupe, &b.NomGroupe},
                          {&a.Partition, &b.Partition},
                          {&a.NomRessource, &b.NomRessource},
                          {&a.CodeMatiere, &b.CodeMatiere},
                          {&a.PartitionReduite, &b.PartitionReduite},
                          {&a.PartieReduite, &b.PartieReduite}});
        if (r != 0) return r;
        (void)ComparerCardinaux(a.Niveau, b.Niveau, r);
        return r;
      })) {}

// Until Calculer is given dates, the span is the 52 weeks of the year. The last place is one less
// than their total: with 60 steps a week, 52 * 60 - 1 = 3119.
TInfosAffichageBilanZOK::TInfosAffichageBilanZOK(TNetBase* base) : Base(base), Table(std::make_unique<TTableBilanZOK>()) {
  const TPlacesAnnuelles places(base);
  DateDebut = places.DateDePlaceAnnuelle(0);
  DateFin = places.DateDePlaceAnnuelle(static_cast<std::int64_t>(52) * places.PasParSemaine() - 1);
}

// The number of keys has to match NombreNiveauxBilan. Without class levels, the class mode drops
// its first key (4 become 3) and the subject mode its middle one (3 become 2); the teacher mode
// has 2 either way.
std::vector<const char*> ClesAidesNiveauxBilan(std::uint8_t mode, bool niveauxGeres) {
  if (mode == MB_Professeur) return {"FicheZOK_BilanZOKHintNiveau1Prof", "FicheZOK_BilanZOKHintNiveau2Prof"};
  if (mode == MB_Classe) {
    std::vector<const char*> r{"FicheZOK_BilanZOKHintNiveau1Classe", "FicheZOK_BilanZOKHintNiveau2Classe",
                               "FicheZOK_BilanZOKHintNiveau3Classe", "FicheZOK_BilanZOKHintNiveau4Classe"};
    if (!niveauxGeres) r.erase(r.begin());
    return r;
  }
  if (niveauxGeres)
    return {"FicheZOK_BilanZOKHintNiveau1Matiere", "FicheZOK_BilanZOKHintNiveau2Matiere",
            "FicheZOK_BilanZOKHintNiveau3Matiere"};
  return {"FicheZOK_BilanZOKHintNiveau1Matiere", "FicheZOK_BilanZOKHintNiveau3Matiere"};
}

void TInfosAffichageBilanZOK::GererNiveaux(bool avec) {
  if (!avec) {
    LibelleNiveau = nullptr;
    return;
  }
  // A local copy lets the lambda capture the base's pointer rather than this object; the base must
  // outlive the function. Rows already computed keep their old level until Calculer runs again.
  TNetBase* base = Base;
  LibelleNiveau = [base](std::uint32_t classe) { return TNiveau::Libelle(base, TAccesClasses::GetNiveau(base, classe)); };
}

std::uint8_t TInfosAffichageBilanZOK::NombreNiveauxBilan() const {
  switch (ModeBilan) {
    case MB_Matiere: return NiveauxGeres() ? 3 : 2;
    case MB_Classe: return NiveauxGeres() ? 4 : 3;
    default: return 2;
  }
}

// The depth of a row in the tree, 1 being the root. The depths of a mode follow one another
// without a gap, which BasculerLigneBilan needs to find children at depth + 1. By class, they run
// level 1, class 2, resource 3, subject 4; without managed levels, class 1, resource 2, subject 3.
std::uint32_t TInfosAffichageBilanZOK::NiveauDeLigne(std::uint8_t nature) const {
  const bool n = NiveauxGeres();
  switch (ModeBilan) {
    case MB_Matiere:
      if (nature == NB_Matiere) return 1;
      if (nature == NB_Niveau) return n ? 2 : 0;
      if (nature == NB_Classe) return n ? 3 : 2;
      return 0;
    case MB_Classe:
      if (nature == NB_Matiere) return n ? 4 : 3;
      if (nature == NB_Niveau) return n ? 1 : 0;
      if (nature == NB_Classe) return n ? 2 : 1;
      return n ? 3 : 2;
    default:
      return nature == NB_Matiere ? 2 : nature == NB_Ressource ? 1 : 0;
  }
}

// Tries each nature in turn. Give it a depth from 1 to NombreNiveauxBilan: each of these belongs
// to one nature, whereas an unmatched depth gives 0, which is also NB_Matiere.
std::uint8_t TInfosAffichageBilanZOK::NatureDeNiveau(std::uint32_t niveau) const {
  for (std::uint8_t nature = 0; nature <= NB_Ressource; ++nature)
    if (NiveauDeLigne(nature) == niveau) return nature;
  return 0;
}

std::int32_t TInfosAffichageBilanZOK::PositionColonneBilan(const std::string& colonne) const {
  static const char* const noms[] = {"ColMatiere", "ColNiveau", "ColRessource", "ColHPrevues", "ColHAssurees",
                                     "ColEcart"};
  // One line per layout: by subject with and without levels, by class with and without, by
  // teacher; the columns follow the order of the names above. By class with levels, the level is
  // at 0, the resource at 1, the subject at 2; without them the level is hidden and the others
  // move one place left.
  static constexpr std::int32_t positions[5][6] = {
      {0, 1, 2, 3, 4, 5}, {0, -1, 1, 2, 3, 4}, {2, 0, 1, 3, 4, 5}, {1, -1, 0, 2, 3, 4}, {1, -1, 0, 2, 3, 4}};
  const int ligne = ModeBilan == MB_Matiere ? (NiveauxGeres() ? 0 : 1)
                    : ModeBilan == MB_Classe ? (NiveauxGeres() ? 2 : 3)
                                             : 4;
  for (int k = 0; k < 6; ++k)
    if (colonne == noms[k]) return positions[ligne][k];
  return -1;
}

// Sets the mode, dates, places and weeks first, because every later step reads them, then rebuilds
// all rows from the courses.
void TInfosAffichageBilanZOK::Calculer(std::uint8_t mode, double debut, double fin) {
  ModeBilan = mode;
  DateDebut = debut;
  DateFin = fin;
  const TPlacesAnnuelles places(Base);
  PlaceDebut = places.PlaceAnnuelleDeDate(debut);
  // Adds a day's steps less one so that the whole last day counts: with 10 steps a day, a last
  // date at place 40 ends the span at 49.
  PlaceFin = places.PlaceAnnuelleDeDate(fin) + places.PasParJour() - 1;
  Semaines = SemainesDeDatesBilan(places.DateDePlaceAnnuelle(0), debut, fin);
  // A new table replaces the old one, so a reference taken earlier from Lignes() no longer holds.
  Table = std::make_unique<TTableBilanZOK>();
  TotalPrevu = TotalAssure = TDuree(0);
  PartiesAbsentes.clear();
  ClassesPartiesAbsentes.clear();
  // Finds the class parts with an absence in the span, and their classes once each. This comes
  // before the courses, since TraiterCours reads both lists when it makes the reduced rows. A
  // reversed span finds none, and a start before place 0 is raised to 0 ahead of the unsigned
  // conversion.
  if (TNetGenre* classes = TAccesClasses::Table(Base))
    for (const std::uint32_t c : NumerosSelonIndex(classes, 3))
      for (const std::uint32_t p : TAccesPartiesDeClasse::PartiesDeClasse(Base, c))
        if (PlaceFin >= PlaceDebut &&
            AAbsenceSurPlaces(Base, GA_AbsPartie, p, static_cast<std::uint32_t>(std::max<std::int64_t>(PlaceDebut, 0)),
                              static_cast<std::uint32_t>(PlaceFin))) {
          PartiesAbsentes.push_back(p);
          if (std::find(ClassesPartiesAbsentes.begin(), ClassesPartiesAbsentes.end(), c) == ClassesPartiesAbsentes.end())
            ClassesPartiesAbsentes.push_back(c);
        }
  if (TNetGenre* cours = TCours::Table(Base))
    for (const std::uint32_t c : NumerosSelonIndex(cours, 0)) TraiterCours(c);
  // Only once every course is added are the hours final and a reduced row comparable with the
  // whole one.
  SupprimerLignesPartiesInutiles();
  // Rows are created hidden; applying the current depth again is what makes them show.
  SetNiveauAfficheBilan(NiveauAffiche);
}

// Adds one course to the balance, week by week. Parent courses, class councils, cancelled and
// study-hall courses, and courses in a state other than the three accepted ones, count for
// nothing.
void TInfosAffichageBilanZOK::TraiterCours(std::uint32_t cours) {
  TypeCours c;
  if (!TCours::Lire(Base, cours, c) || c.StatutCours == SC_ConseilDeClasse || c.StatutCours > SC_Permanence ||
      c.Parente == PC_CoursPere || (c.Etat != EC_Impose && c.Etat != EC_ToujoursPose && c.Etat != EC_Pose))
    return;
  if (c.StatutCours == SC_Annule || c.StatutCours == SC_Permanence) return;
  const TypeDomaineHebdomadaire semaines = Semaines & c.DomaineCours;
  if (semaines.EstVide()) return;
  const TPlacesAnnuelles places(Base);
  const std::uint32_t place = TCours::GetPlaceDe(Base, c);
  // The weeks in which the course was substituted or cancelled: a normal course stays planned
  // there but is not held.
  const TypeDomaineHebdomadaire modifiees = DomaineSubstitueDuCours(Base, cours) | DomaineAnnuleDuCours(Base, cours);
  const TDuree duree = TOutilDuree::PasVersDuree(*Base->Contexte(), c.Duree);
  const TDuree unPas = TOutilDuree::PasVersDuree(*Base->Contexte(), 1);
  for (std::int32_t w = 1; w <= 55; ++w) {
    if (!semaines.Contient(w)) continue;
    const std::uint32_t y = places.PlaceAnnuelle(place, w);
    // The week set holds whole weeks, so this trims the first and last to the dates: for a span
    // starting on a Wednesday, that week's Monday course is dropped. Only the first step is
    // tested, so a course that starts inside the span counts in full.
    if (y == PlaceAnnuelleAucune || y < PlaceDebut || y > PlaceFin) continue;
    TDuree prevu(0), assure(0);
    // A normal course is what was planned; any other status left here adds held hours only. A
    // 2-hour normal course over 10 weeks with one cancelled gives 20 planned and 18 held; a 2-hour
    // course of another status on the same row brings held back to 20.
    if (c.StatutCours == SC_EnseignementNormal) {
      // Only normal courses are dropped on a public holiday; the others still count on such a day.
      if (EstJourFerie(Base, places.DateDePlaceAnnuelle(y))) continue;
      prevu = duree;
      if (!modifiees.Contient(w)) assure = duree;
    } else {
      assure = duree;
    }
    // The course's resources on the week with their subjects: the relation's own, else (none, or
    // the empty subject) the course's.
    std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<std::uint32_t>> ressources;
    // Groups the week's relations by resource and keeps each subject once, so two relations of one
    // teacher with the same subject do not count the hours twice. Relations that do not cover the
    // week are left out.
    for (const std::uint32_t x : TRelationCoursRessource::RelationsDuCours(Base, cours)) {
      TypeRelationCoursRessource rel;
      if (!TRelationCoursRessource::Lire(Base, x, rel) || !rel.DomaineRelation.Contient(w)) continue;
      auto& m = ressources[{rel.GenreRessource, rel.Ressource}];
      const std::uint32_t matiere = MatiereDeLaRelation(Base, rel, c.Matiere);
      if (std::find(m.begin(), m.end(), matiere) == m.end()) m.push_back(matiere);
    }
    const auto de = [&](std::uint8_t genre) {
      std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> r;
      for (const auto& [cle, m] : ressources)
        if (cle.first == genre) r.emplace_back(cle.second, m);
      return r;
    };
    if (ModeBilan == MB_Matiere) {
      // Each class of the course, directly or through its parts, under each of its subjects.
      std::map<std::uint32_t, std::vector<std::uint32_t>> classesParMatiere;
      for (const auto& [cle, m] : ressources) {
        std::uint32_t classe = 0;
        // A part leads to its class, and the search below keeps each class once: two parts of one
        // class, or a class and its part, give that class the hours a single time.
        if (cle.first == GA_AbsClasse) classe = cle.second;
        else if (cle.first == GA_AbsPartie) classe = TAccesPartiesDeClasse::GetClasse(Base, cle.second);
        else continue;
        for (const std::uint32_t s : m) {
          auto& v = classesParMatiere[s];
          if (std::find(v.begin(), v.end(), classe) == v.end()) v.push_back(classe);
        }
      }
      for (const auto& [s, classes] : classesParMatiere) {
        // The level labels already counted for this subject, so that classes of one level add the
        // course once to their common row.
        std::vector<std::string> niveaux;
        for (const std::uint32_t classe : classes) {
          AjouterLigne(NB_Classe, s, GA_AbsClasse, classe, 0, prevu, assure);
          if (NiveauxGeres()) {
            const std::string n = LibelleNiveau(classe);
            if (std::find(niveaux.begin(), niveaux.end(), n) == niveaux.end()) {
              niveaux.push_back(n);
              AjouterLigne(NB_Niveau, s, GA_AbsClasse, classe, 0, prevu, assure);
            }
          }
        }
        // Added once per subject, not per class. A 1-hour course for two classes of one level
        // gives 1 to each class, 1 to the level, 1 to the subject and 1 to the total, so a parent
        // is not the sum of its children.
        AjouterLigne(NB_Matiere, s, 0xFF, 0, 0, prevu, assure);
        TotalPrevu = bzPlus(TotalPrevu, prevu);
        TotalAssure = bzPlus(TotalAssure, assure);
      }
    } else if (ModeBilan == MB_Classe) {
      for (const auto& [classe, matieres] : de(GA_AbsClasse)) {
        AjouterLignesRessource(GA_AbsClasse, classe, matieres, prevu, assure);
        if (std::find(ClassesPartiesAbsentes.begin(), ClassesPartiesAbsentes.end(), classe) ==
            ClassesPartiesAbsentes.end())
          continue;
        // Each absent part of the class gets the hours it really had.
        for (const std::uint32_t partie : PartiesAbsentes) {
          if (TAccesPartiesDeClasse::GetClasse(Base, partie) != classe) continue;
          // Each step of the course during which the part was absent takes one step off the held
          // hours; the planned ones stay whole. With half-hour steps, a 4-step course with 2 steps
          // missed goes from 2 hours to 1. A course that was not held is left at 0 rather than
          // going negative.
          TDuree reduit = assure;
          if (assure.Valeur() > 0)
            for (std::uint32_t k = 0; k < c.Duree; ++k)
              if (AAbsenceSurPlaces(Base, GA_AbsPartie, partie, y + k, y + k))
                reduit = TDuree(reduit.Valeur() - unPas.Valeur());
          // Only subject rows get a reduced version, and it is added to no parent row and to no
          // total.
          for (const std::uint32_t s : matieres) AjouterLigne(NB_Matiere, s, GA_AbsClasse, classe, partie, prevu, reduit);
        }
      }
      // Parts attached to the course in their own right have full rows, apart from the reduced
      // rows above.
      for (const auto& [partie, matieres] : de(GA_AbsPartie)) AjouterLignesRessource(GA_AbsPartie, partie, matieres, prevu, assure);
    } else {
      for (const auto& [professeur, matieres] : de(GA_AbsProfesseur))
        AjouterLignesRessource(GA_AbsProfesseur, professeur, matieres, prevu, assure);
    }
  }
}

// Here hours count per resource: two parts of one class in a 1-hour course add 2 to the class, to
// its level and to the total. Several subjects on one resource each get the hours, while the
// resource's own row gets them once.
void TInfosAffichageBilanZOK::AjouterLignesRessource(std::uint8_t genre, std::uint32_t ressource,
                                                     const std::vector<std::uint32_t>& matieres, TDuree prevu,
                                                     TDuree assure) {
  for (const std::uint32_t s : matieres) AjouterLigne(NB_Matiere, s, genre, ressource, 0, prevu, assure);
  AjouterLigne(NB_Ressource, 0, genre, ressource, 0, prevu, assure);
  if (ModeBilan == MB_Classe) {
    const std::uint32_t classe = genre == GA_AbsPartie ? TAccesPartiesDeClasse::GetClasse(Base, ressource) : ressource;
    AjouterLigne(NB_Classe, 0, GA_AbsClasse, classe, 0, prevu, assure);
    if (NiveauxGeres()) AjouterLigne(NB_Niveau, 0, GA_AbsClasse, classe, 0, prevu, assure);
  }
  TotalPrevu = bzPlus(TotalPrevu, prevu);
  TotalAssure = bzPlus(TotalAssure, assure);
}

// Builds the row's texts, then adds the hours to the row with the same key or creates it. The key
// is made of texts and depth, not of record numbers, so resources with identical texts share a
// row. Texts that do not belong to the nature must be cleared before the search, or one parent
// would split into several rows.
void TInfosAffichageBilanZOK::AjouterLigne(std::uint8_t nature, std::uint32_t matiere, std::uint8_t genre,
                                           std::uint32_t ressource, std::uint32_t partieReduite, TDuree prevu,
                                           TDuree assure) {
  TLigneBilanZOK l;
  l.Nature = nature;
  l.Niveau = NiveauDeLigne(nature);
  if (matiere != 0) l.CodeMatiere = TMatiere::GetCode(Base, matiere);
  const std::string etSesParties = " " + TexteRessource(RS_BilanEtSesParties);
  std::uint32_t classe = 0;
  if (genre == GA_AbsClasse) {
    classe = ressource;
    const std::string nom = TAccesClasses::GetNom(Base, ressource);
    if (nature != NB_Niveau) l.NomRessource = nom;
    // A class and its parts get the same group text, which is what sorts them together and lets
    // them meet in one class row.
    l.NomGroupe = nom.empty() ? nom : nom + etSesParties;
  } else if (genre == GA_AbsPartie) {
    classe = TAccesPartiesDeClasse::GetClasse(Base, ressource);
    const std::string nom = TAccesClasses::GetNom(Base, classe);
    l.NomGroupe = nom.empty() ? nom : nom + etSesParties;
    l.Partition = TPartition::GetNomFormate(Base, TAccesPartiesDeClasse::GetPartition(Base, ressource), 0);
    const std::int32_t format = Base->Contexte() != nullptr ? EtatLibelles(*Base->Contexte(), Base->GetNumero()).FormatPartie : 0;
    l.NomRessource = TAccesPartiesDeClasse::GetNomPourListe(Base, ressource, format, true, false);
  } else if (genre == GA_AbsProfesseur) {
    l.NomRessource = TAccesProfesseurs::GetNomFormate(Base, ressource, 2);
    // The name serves as group too, so a teacher's subjects sort under that teacher.
    l.NomGroupe = l.NomRessource;
  }
  // By subject, only class rows name a class; the subject and level rows drop the names so that
  // all their classes fall into one row.
  if (ModeBilan == MB_Matiere && nature != NB_Classe) l.NomGroupe.clear(), l.NomRessource.clear();
  // Without the resource and partition, the class and each of its parts lead to the same class
  // row.
  if (ModeBilan == MB_Classe && nature == NB_Classe) l.NomRessource.clear(), l.Partition.clear();
  if (nature == NB_Niveau) l.NomGroupe.clear(), l.NomRessource.clear(), l.Partition.clear();
  // A subject's row spans classes of several levels, so it carries none; for a teacher there is no
  // class and the level stays empty.
  if (NiveauxGeres() && classe != 0 && (ModeBilan != MB_Matiere || nature != NB_Matiere))
    l.NomNiveau = LibelleNiveau(classe);
  if (partieReduite != 0) {
    l.PartitionReduite =
        TPartition::GetNomFormate(Base, TAccesPartiesDeClasse::GetPartition(Base, partieReduite), 0);
    l.PartieReduite = TAccesPartiesDeClasse::GetNomFormate(Base, partieReduite, 0);
    // EstReduite recognises a reduced row by this text, so an unnamed part takes its number: left
    // empty, its hours would go into the whole class's row.
    if (l.PartieReduite.empty()) l.PartieReduite = std::to_string(partieReduite);
  }
  std::uint32_t position = 0;
  if (Table->Index2->Chercher(l, position)) {
    TLigneBilanZOK e;
    if (!Table->Lire(position, e)) return;
    e.HeuresPrevues = bzPlus(e.HeuresPrevues, prevu);
    e.HeuresAssurees = bzPlus(e.HeuresAssurees, assure);
    // Recomputed from the sums as held less planned, so missing hours are negative: 10 planned and
    // 8 held give -2.
    e.Ecart = TDuree(e.HeuresAssurees.Valeur() - e.HeuresPrevues.Valeur());
    (void)Table->Modifier(position, e);
    return;
  }
  l.HeuresPrevues = prevu;
  l.HeuresAssurees = assure;
  l.Ecart = TDuree(assure.Valeur() - prevu.Valeur());
  (void)Table->Ajouter(l, position);
}

// A part absent somewhere in the span gets reduced rows for every class course, even those it
// attended in full. Rows that say the same as the whole class's are removed here: with 20 planned
// and 18 held on both sides the reduced row goes, with 17 held it stays.
void TInfosAffichageBilanZOK::SupprimerLignesPartiesInutiles() {
  std::vector<std::uint32_t> inutiles;
  auto it = Table->CreerIterateur();
  while (it->Suivant()) {
    const TLigneBilanZOK* l = Table->Article(it->Numero());
    if (l == nullptr || !l->EstReduite()) continue;
    TLigneBilanZOK cle = *l;
    // Clearing the two reduced texts gives the key of the whole row for the same class and
    // subject.
    cle.PartitionReduite.clear();
    cle.PartieReduite.clear();
    std::uint32_t p = 0;
    const TLigneBilanZOK* entier = Table->Index2->Chercher(cle, p) ? Table->Article(p) : nullptr;
    // The hours are sums of fractions, which may differ in their last digits, so equality is taken
    // within this margin.
    constexpr double tolerance = 1e-9;
    if (entier != nullptr && entier->Nature == l->Nature &&
        std::abs(entier->HeuresPrevues.Valeur() - l->HeuresPrevues.Valeur()) < tolerance &&
        std::abs(entier->HeuresAssurees.Valeur() - l->HeuresAssurees.Valeur()) < tolerance)
      inutiles.push_back(it->Numero());
  }
  // Deleted after the walk, so that the table does not change under the iterator.
  for (const std::uint32_t p : inutiles) (void)Table->Supprimer(p);
}

const TIndexTableAffichage<TLigneBilanZOK>& TInfosAffichageBilanZOK::IndexAffichage() const {
  return ModeBilan == MB_Matiere ? *Table->Index1 : *Table->Index3;
}

// The same tree as IndexAffichage without the shown flag: hidden descendants still follow their
// parent here, while in the display order they lie after all shown rows.
const TIndexTableAffichage<TLigneBilanZOK>& TInfosAffichageBilanZOK::IndexParcours() const {
  return ModeBilan == MB_Matiere ? *Table->Index2 : *Table->Index4;
}

// Discards any opening or folding done row by row. With 2, rows of depth 1 are shown and open,
// those of depth 2 shown and closed, and deeper ones hidden.
void TInfosAffichageBilanZOK::SetNiveauAfficheBilan(std::uint32_t niveau) {
  NiveauAffiche = niveau;
  std::vector<std::uint32_t> positions;
  auto it = Table->CreerIterateur();
  while (it->Suivant()) positions.push_back(it->Numero());
  // The numbers were gathered first because changing the shown flag moves rows in the display
  // indexes.
  for (const std::uint32_t p : positions) {
    TLigneBilanZOK l;
    if (!Table->Lire(p, l)) continue;
    l.Visible = l.Niveau <= niveau;
    l.Deploye = l.Niveau < niveau;
    (void)Table->Modifier(p, l);
  }
}

std::uint32_t TInfosAffichageBilanZOK::NombreLignesVisiblesBilan() const {
  std::uint32_t n = 0;
  const auto& index = IndexAffichage();
  while (n < index.Nombre()) {
    // Ranks start at 1, so n rows counted means rank n + 1 is the next to test.
    const TLigneBilanZOK* l = Table->Article(index.NumeroALaPosition(n + 1));
    if (l == nullptr || !l->Visible) break;
    ++n;
  }
  return n;
}

// Also reads hidden rows, which follow the shown ones; callers keep to NombreLignesVisiblesBilan.
bool TInfosAffichageBilanZOK::LireLigneBilan(std::uint32_t rang, TLigneBilanZOK& ligne) const {
  return Table->Lire(IndexAffichage().NumeroALaPosition(rang), ligne);
}

// Opens or closes the row at a display rank. Ranks may shift afterwards, as rows gain or lose
// their shown flag.
bool TInfosAffichageBilanZOK::BasculerLigneBilan(std::uint32_t rang) {
  const std::uint32_t position = IndexAffichage().NumeroALaPosition(rang);
  TLigneBilanZOK l;
  if (!Table->Lire(position, l)) return false;
  l.Deploye = !l.Deploye;
  if (!Table->Modifier(position, l)) return false;
  const auto& parcours = IndexParcours();
  std::vector<std::uint32_t> suivantes;
  // The descendants are the rows that follow until one of the same or a lesser depth. They are
  // listed before any is changed.
  for (std::uint32_t k = parcours.PositionDeNumero(position) + 1; k <= parcours.Nombre(); ++k) {
    const std::uint32_t p = parcours.NumeroALaPosition(k);
    const TLigneBilanZOK* s = Table->Article(p);
    if (s == nullptr || s->Niveau <= l.Niveau) break;
    suivantes.push_back(p);
  }
  for (const std::uint32_t p : suivantes) {
    TLigneBilanZOK s;
    if (!Table->Lire(p, s)) continue;
    // Every descendant is closed, so opening a row shows its direct children only, whatever was
    // open before: a class at depth 2 shows depth 3 and keeps depth 4 hidden. Closing hides them
    // all.
    s.Deploye = false;
    s.Visible = l.Deploye && s.Niveau == l.Niveau + 1;
    (void)Table->Modifier(p, s);
  }
  return true;
}

bool TBilanZOKPourImpression::Ligne(std::int32_t n, TLigneBilan& ligne) const {
  TLigneBilanZOK l;
  // The test comes before the conversion, since a negative number would turn into a large unsigned
  // rank.
  if (n < 1 || !Bilan.LireLigneBilan(static_cast<std::uint32_t>(n), l)) return false;
  ligne = {};
  ligne.Genre = l.Nature;
  ligne.Niveau = static_cast<std::int32_t>(l.Niveau);
  // Texts go by position, in the order of the fields of TLigneBilanZOK.
  ligne.Textes = {l.CodeMatiere, l.NomNiveau, l.NomGroupe, l.Partition, l.NomRessource, l.PartitionReduite,
                  l.PartieReduite};
  ligne.Prevue = l.HeuresPrevues;
  ligne.Assuree = l.HeuresAssurees;
  ligne.Ecart = l.Ecart;
  return true;
}

namespace {
// Days 0 to 6 from the year's first day are week 1, day 7 opens week 2; dates outside the year are
// brought back to week 1 or 52.
std::int32_t bzSemaine(double premierJour, double date) {
  return std::clamp(static_cast<std::int32_t>(std::floor((date - premierJour) / 7)) + 1, 1, 52);
}
}  // namespace

TypeDomaineHebdomadaire SemainesDeDatesBilan(double premierJour, double debut, double fin) {
  TypeDomaineHebdomadaire semaines;
  // A reversed span gives no week, and TraiterCours then skips every course.
  if (fin < debut) return semaines;
  // Days 5 to 15 touch weeks 1, 2 and 3, all taken whole.
  for (std::int32_t w = bzSemaine(premierJour, debut); w <= bzSemaine(premierJour, fin); ++w) semaines.Inclure(w);
  return semaines;
}

std::pair<double, double> DatesDeSemainesBilan(double premierJour, const TypeDomaineHebdomadaire& choix,
                                               double debutMemorise) {
  std::int32_t premiere = TMethodesDomaine::PremiereSemaine(choix), derniere = TMethodesDomaine::DerniereSemaine(choix);
  if (premiere < 1 || premiere > 52) premiere = derniere = bzSemaine(premierJour, debutMemorise);
  if (derniere < premiere) derniere = premiere;
  // Weeks 3 and 5 chosen give the first day + 14 to the first day + 34, week 4 included; the 6
  // reaches the last day of the last week.
  return {premierJour + (premiere - 1) * 7, premierJour + (derniere - 1) * 7 + 6};
}

}  // namespace brevanor

