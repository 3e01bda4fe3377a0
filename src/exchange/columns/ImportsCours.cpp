/*
 * Turns rows of text into timetable courses, in two ways that share the column-import base class
 * and the TCoursImportBase facade. The first declares a fixed set of fields, applies the resource
 * separator in Debut, then makes at most one course per line in TraiterLigne. The second builds
 * its fields from the opening hours of the grid and only gathers one-hour courses by place while
 * the lines are read. Its Terminer then merges the courses of a same place, joins equal hours that
 * follow each other, and creates what is left. A zero number stands for "no object" throughout,
 * and in a preview nothing is created.
 */
#include "exchange/columns/ImportsCours.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/objects/Traduction.h"
#include "exchange/columns/DeclarationsChampsImport.h"
#include "exchange/columns/SourcesTexte.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

using F = TFormeChampImport;
using TG = TChampStructures::TGenreStructure;

// Key under which DefinirChamps stores the default separator and icSeparateur reads it back in
// Debut.
constexpr const char* icOption = "SEPARATEURRESSOURCE";

// The genres of a course's resources.
enum : std::uint8_t { icProfesseurs = 0, icGroupes = 1, icClasses = 2, icParties = 3, icSalles = 4 };

// Paired by index with icValeursFrequences: "H" is at index 2 and has the value 2, the same number
// CreerCoursPlanning passes as its frequency. Both arrays must keep the same length and order.
constexpr const char* icFrequences[] = {"Q1", "Q2", "H", "Q"};
constexpr std::int32_t icValeursFrequences[] = {0, 1, 2, 3};
constexpr const char* icPartiesDiscipline[] = {"WinConstCodeC", "WinConstLibelleC"};
// Paired by index with icPartiesDiscipline. The lengths 8 and 15 match those of the separate
// DISCCODE and DISCLIB fields below, so both ways of writing a discipline accept the same sizes.
constexpr std::int32_t icLongueursDiscipline[] = {8, 15};
// These must equal the Nom of two entries of icChampsCours; TraiterLigne reaches them as
// "DISCIPLINE.DISCCODE" and "DISCIPLINE.DISCLIB".
constexpr const char* icDisc[] = {"DISCCODE", "DISCLIB"};
constexpr const char* icDiscInfos = "WinImportExportDiscipline";
constexpr const char* icMatiereInfos = "WinImportExportMatiere";

// Debut and TraiterLigne look fields up by Nom and cast them to the class they expect, so changing
// a Nom or a Forme here means changing the lookup too.
constexpr TDeclarationChampImport icChampsCours[] = {
    {.Nom = "DUREE", .Forme = F::DureeCours, .Obligatoire = true, .Libelle = "WinImportExportDuree"},
    {.Nom = "FREQUENCE", .Forme = F::Enumere, .Obligatoire = true, .Libelle = "WinImportExportFrequence",
     .LibelleCourt = "WinImportExportFrequenceC", .Elements = icFrequences, .Longueurs = icValeursFrequences,
     .TexteDefaut = "H"},
    {.Nom = "PROFESSEUR", .Forme = F::Liste, .Longueur = 49, .Libelle = "WinConstEnseignant"},
    {.Nom = "CODEMATIERE", .Forme = F::Texte, .Obligatoire = true, .Longueur = 6, .Libelle = "WinImportExportCodeMatiere",
     .LibelleCourt = "WinImportExportCodeMatiereC", .Infos = icMatiereInfos},
    {.Nom = "LIBELLEMATIERE", .Forme = F::Texte, .Obligatoire = true, .Longueur = 30,
     .Libelle = "WinImportExportLibelleMatiere", .LibelleCourt = "WinImportExportLibelleMatiereC",
     .Infos = icMatiereInfos},
    {.Nom = "CLASSE", .Forme = F::Structures, .Libelle = "WinConstDiplomeC",
     .Formes = TChampStructures::FormeGroupes | TChampStructures::FormeClasses | TChampStructures::FormeParties},
    {.Nom = "SALLE", .Forme = F::Liste, .Longueur = 15, .Libelle = "WinConstSalle"},
    {.Nom = "DISCCL", .Forme = F::Multi, .Libelle = "WinImportationEnColonnesDataDisciplineCodeLibelle",
     .LibelleCourt = "WinImportationEnColonnesDataDisciplineCodeLibelleC", .Infos = icDiscInfos,
     .Elements = icPartiesDiscipline, .Longueurs = icLongueursDiscipline, .Separateur = '+'},
    {.Nom = "DISCCODE", .Forme = F::Texte, .Obligatoire = true, .Longueur = 8,
     .Libelle = "WinImportationEnColonnesDataDisciplineCode", .LibelleCourt = "WinImportationEnColonnesDataDisciplineCodeC",
     .Infos = icDiscInfos, .DansEnsemble = true},
    {.Nom = "DISCLIB", .Forme = F::Texte, .Longueur = 15, .Libelle = "WinImportationEnColonnesDataDisciplineLibelle",
     .LibelleCourt = "WinImportationEnColonnesDataDisciplineLibelleC", .Infos = icDiscInfos},
    {.Nom = "DISCIPLINE", .Forme = F::Ensemble, .Libelle = "WinConstDiscipline", .Elements = icDisc},
    {.Nom = "ALT", .Forme = F::Alternance, .Libelle = "WinImportExportAlternance",
     .LibelleCourt = "WinImportExportAlternanceC"},
    {.Nom = "MOD", .Forme = F::Texte, .Longueur = 2, .Libelle = "WinImportExportModalite",
     .LibelleCourt = "WinImportExportModaliteC"},
    {.Nom = "COENS", .Forme = F::Booleen, .Libelle = "WinImportExportCoEnseignement",
     .LibelleCourt = "WinImportExportCoEnseignementC", .Fonctionnalite = "GestionCoEnseignement"},
    {.Nom = "POND", .Forme = F::Ponderation, .Libelle = "WinConstPonderation", .LibelleCourt = "WinConstPonderationC"},
    {.Nom = "JOUR", .Forme = F::JourOuvre, .Libelle = "WinImportExportJour", .LibelleCourt = "WinImportExportJourC"},
    {.Nom = "HEURE", .Forme = F::HeureCours, .Libelle = "WinImportExportHeureDebut",
     .LibelleCourt = "WinImportExportHeureDebutC"},
};

// There must be exactly IndicePremiereColonneGrille (2) entries: the hour fields are added right
// after them and ChampGrille counts from that index.
constexpr TDeclarationChampImport icChampsPlanning[] = {
    {.Nom = "MAT", .Forme = F::Texte, .Obligatoire = true, .Longueur = 30, .Libelle = "WinImportExportLibelleMatiere",
     .LibelleCourt = "WinImportExportLibelleMatiereC"},
    {.Nom = "PROF", .Forme = F::Liste, .Obligatoire = true, .Longueur = 49, .Libelle = "WinConstEnseignant"},
};

// The first character of the kind's resource separator, '+' when it has none.
char icSeparateur(const TImportationEnColonnes& import) {
  TypeValeurProp valeur;
  // The emptiness test comes before front(), which is undefined on an empty string.
  if (import.Options->Trouver(icOption, valeur) && valeur.Genre() == tvString && !valeur.Chaine().empty())
    return valeur.Chaine().front();
  return '+';
}

// Drops 0 and duplicates and keeps the order of first appearance: adding 4, 0, 7, 4 gives {4, 7}.
// The search is linear, which suits the few resources of one line.
void icAjouter(std::vector<std::uint32_t>& liste, std::uint32_t n) {
  if (n > 0 && std::find(liste.begin(), liste.end(), n) == liste.end()) liste.push_back(n);
}

}  // namespace

// --- Courses ----------------------------------------------------------------------------

TImportEnColonnesCours::TImportEnColonnesCours(ICiblesImport* cibles, TCoursImportBase* cours)
    : TImportationEnColonnes(cibles), cours_(cours) {
  LibelleEntite = TexteTraduit("WinImportationEnColonnesDataImportCours");
  // Called from this body, where cours_ is set and virtual calls already reach the overrides of
  // this class.
  Initialiser();
}

void TImportEnColonnesCours::Titre(std::string& texte) const { texte = TexteTraduit("FicImporCours"); }

void TImportEnColonnesCours::DefinirChamps() {
  Options->Modifier(icOption, ValeurPropChaine("+"));
  DeclarerChamps(*this, icChampsCours);
}

// The separator is read here rather than in DefinirChamps, so a value put in Options between the
// two calls is the one used.
void TImportEnColonnesCours::Debut() {
  // Puts the whole year back at each start, so a narrower range of weeks has to be set after
  // Debut.
  Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  const char separateur = icSeparateur(*this);
  if (auto* classes = dynamic_cast<TChampStructures*>(ChampParNom("CLASSE"))) classes->SeparateurRessources = separateur;
  for (const char* nom : {"PROFESSEUR", "SALLE"}) {
    if (auto* liste = dynamic_cast<TChampStringListe*>(ChampParNom(nom))) liste->SeparateurElements = separateur;
  }
}

// Returns the number of the class, found or made, or 0 on failure. The list may be null when the
// caller wants only the number, as for a partition's class or a group's member.
std::uint32_t TImportEnColonnesCours::AjouterClasse(std::vector<std::uint32_t>* liste, const std::string& nom) {
  const std::int32_t classe = TrouverOuCreerClasse(nom, 0, true);
  if (classe <= 0) return 0;
  if (liste != nullptr) icAjouter(*liste, static_cast<std::uint32_t>(classe));
  return static_cast<std::uint32_t>(classe);
}

// Resolves class, then partition, then part, each inside the one before and made if missing. A
// failure at one level gives 0 and the lower levels are not tried. The class itself is not added
// to the list.
std::uint32_t TImportEnColonnesCours::AjouterPartie(std::vector<std::uint32_t>* liste, const std::string& classe,
                                                    const std::string& partition, const std::string& partie) {
  const std::uint32_t c = AjouterClasse(nullptr, classe);
  const std::int32_t p = c > 0 ? TrouverOuCreerPartition(partition, static_cast<std::int32_t>(c), 0) : 0;
  const std::int32_t n = p > 0 ? TrouverOuCreerPartie(partie, p, 0) : 0;
  if (n <= 0) return 0;
  if (liste != nullptr) icAjouter(*liste, static_cast<std::uint32_t>(n));
  return static_cast<std::uint32_t>(n);
}

// Works in a fixed order: refuse lines without a usable resource, resolve the resources, create
// the course with one genre of them, then set references, add the other genres and place it. The
// later steps need the number returned by the creation.
void TImportEnColonnesCours::TraiterLigne(int, const TCorrespondanceImport&) {
  const auto* classes = dynamic_cast<const TChampStructures*>(ChampParNom("CLASSE"));
  const auto* professeurs = dynamic_cast<const TChampStringListe*>(ChampParNom("PROFESSEUR"));
  const auto* salles = dynamic_cast<const TChampStringListe*>(ChampParNom("SALLE"));
  // Throws, so nothing after a call to it runs. It is used twice: on the texts of the line, then
  // on the resources really obtained from them.
  const auto refuser = [] {
    throw EExceptionImportStatut(4, TexteTraduit("FicImportErreurLigneIgnoreePasDeRessource"));
  };
  // Groups never carry a course: a line that names nothing else is refused before anything
  // is made for it, in the preview too.
  const bool sansClasse = classes == nullptr ||
                          std::none_of(classes->Structures.begin(), classes->Structures.end(),
                                       [](const TChampStructures::TStructure& s) { return s.Genre != TG::Groupe; });
  if ((professeurs == nullptr || professeurs->Elements.empty()) && (salles == nullptr || salles->Elements.empty()) &&
      sansClasse)
    refuser();
  // The preview stops after the check above, so it reports the same refusal as a real import while
  // creating nothing.
  if (EnSimulation || cours_ == nullptr) return;

  // The resources by genre, in the order written.
  std::array<std::vector<std::uint32_t>, 5> listes;
  for (const std::string& texte : professeurs->Elements) {
    if (const std::int32_t p = TrouverOuCreerProfesseur(texte, 0, true); p > 0)
      icAjouter(listes[icProfesseurs], static_cast<std::uint32_t>(p));
  }
  for (const std::string& texte : salles->Elements) {
    if (const std::int32_t s = TrouverOuCreerSalle(texte, 0); s > 0) icAjouter(listes[icSalles], static_cast<std::uint32_t>(s));
  }
  for (const TChampStructures::TStructure& s : classes->Structures) {
    if (s.Genre == TG::Classe) {
      (void)AjouterClasse(&listes[icClasses], s.Nom);
    } else if (s.Genre == TG::Partie) {
      (void)AjouterPartie(&listes[icParties], s.NomClasse, s.NomPartition, s.Nom);
    } else {
      // Set by TrouverOuCreerGroupe; it separates a new group, to be filled from the line, from an
      // existing one.
      bool cree = false;
      const std::int32_t groupe = TrouverOuCreerGroupe(s.Nom, 0, &cree);
      if (groupe <= 0) continue;
      const auto g = static_cast<std::uint32_t>(groupe);
      // A group made by this line takes its members; an existing group keeps its own.
      if (cree) {
        for (const TChampStructures::TStructure& m : s.Membres) {
          const bool partie = m.Genre == TG::Partie;
          const std::uint32_t membre =
              partie ? AjouterPartie(nullptr, m.NomClasse, m.NomPartition, m.Nom) : AjouterClasse(nullptr, m.Nom);
          if (membre == 0) continue;
          const std::uint8_t genre = partie ? icParties : icClasses;
          // The first member is accepted whatever its calendar, since the group has no components
          // yet. From the second on, a member whose calendar differs from the group's is left out,
          // and the rest of the line goes on.
          if (cours_->GroupeAvecComposantes(g) &&
              cours_->CalendrierDeRessource(genre, membre) != cours_->CalendrierDeRessource(icGroupes, g))
            continue;
          (void)cours_->AjouterComposanteGroupe(genre, membre, g);
        }
      }
      icAjouter(listes[icGroupes], g);
    }
  }
  // 0xFF means no genre chosen; the real genres run from 0 to 4.
  std::uint8_t principal = 0xFF;
  // Order of preference for the genre the course is created with. Groups are left out on purpose
  // of this list, as they cannot carry a course. With two classes, a room and no teacher, the
  // course is made with the classes and the room is added further down.
  for (const std::uint8_t genre : {icProfesseurs, icClasses, icParties, icSalles}) {
    if (!listes[genre].empty()) {
      principal = genre;
      break;
    }
  }
  // The earlier test saw only names. This one catches a line whose names gave no teacher, class,
  // part or room.
  if (principal == 0xFF) refuser();

  const TGrilleImport& grille = Cibles().Grille();
  // Converts the duration to grid steps, rounding to the nearest so that a floating-point quotient
  // such as 2.9999 gives 3 and not 2. A duration of 1.5 with a step of 0.5 gives 3.
  const auto duree = static_cast<std::uint32_t>(std::lround(LireDuree("DUREE") / grille.DureePas));
  // A negative result is raised to 0 before the cast to unsigned below; -1 cast directly would
  // become 4294967295. The references further down are treated the same way.
  const std::int32_t matiere = TrouverOuCreerMatiere(LireTexte("CODEMATIERE"), LireTexte("LIBELLEMATIERE"), false, 0);
  const std::uint32_t cours =
      cours_->CreerCours(LireEnumere("FREQUENCE"), Semaines, duree, static_cast<std::uint32_t>(std::max(0, matiere)),
                         cours_->PremierCalendrier(), principal, listes[principal]);
  // No course was made: the line ends without being counted, and the resources created for it
  // remain.
  if (cours == 0) return;
  cours_->MarquerNouveauCours(cours);
  CompterCreation(LibelleEntite, 1);
  // The course was created with these resources, so emptying the list keeps the loop below from
  // adding them a second time.
  listes[principal].clear();

  // The references given, else those the course was made with.
  TReferencesCours references = cours_->References(cours);
  // Each reference is replaced only when the line gives a value; otherwise the one read from the
  // new course is written back unchanged.
  if (const std::int32_t d = DisciplineDesChamps(*this, "DISCCL", "DISCIPLINE.DISCCODE", "DISCIPLINE.DISCLIB"); d > 0)
    references.Discipline = static_cast<std::uint32_t>(d);
  if (const auto* alt = dynamic_cast<const TChampAlternance*>(ChampParNom("ALT")); alt != nullptr && !alt->EstVide()) {
    references.Alternance = static_cast<std::uint32_t>(std::max(
        0, TrouverOuCreerAlternance(alt->Code, alt->Numerateur, static_cast<std::int32_t>(references.Alternance))));
  }
  if (const std::string mod = LireTexte("MOD"); !mod.empty()) {
    references.Modalite = static_cast<std::uint32_t>(
        std::max(0, TrouverOuCreerModaliteCours(mod, static_cast<std::int32_t>(references.Modalite))));
  }
  // The denominator is tested because the call below divides by it.
  if (const auto* p = dynamic_cast<const TChampPonderation*>(ChampParNom("POND"));
      p != nullptr && !p->EstVide() && p->Denominateur != 0) {
    references.Ponderation = static_cast<std::uint32_t>(std::max(
        0, TrouverOuCreerPonderation(p->Numerateur, p->Denominateur, p->Numerateur / p->Denominateur,
                                     static_cast<std::int32_t>(references.Ponderation))));
  }
  // Written once, after all the references are gathered.
  cours_->ModifierReferences(cours, references, Semaines);
  if (ChampParNom("COENS") != nullptr) cours_->ModifierCoEnseignement(cours, LireBooleen("COENS"), Semaines);

  // The genre is both the index in listes and the value given to the facade, so the enum and the
  // array size must stay in step. Groups join the course here.
  for (std::uint8_t genre = 0; genre < 5; ++genre) {
    if (!listes[genre].empty()) (void)cours_->AjouterRessources(cours, genre, listes[genre], Semaines);
  }
  // Comes after the loop, when the resources of the line have been added.
  cours_->ControlerCoEnseignement(cours);

  const auto* jour = dynamic_cast<const TChampJourOuvres*>(ChampParNom("JOUR"));
  const auto* heure = dynamic_cast<const TChampHeureCours*>(ChampParNom("HEURE"));
  // Day and hour are both needed; with either one missing the course stays unplaced. The place is
  // the day's first step plus the step within the day: 40 + 6 gives 46.
  if (jour != nullptr && heure != nullptr && jour->Place >= 0 && heure->Pas >= 0)
    (void)cours_->Placer(cours, static_cast<std::uint32_t>(jour->Place + heure->Pas), Semaines);
}

void TImportEnColonnesCours::Fin() {
  // Sorted once after the lines rather than after each new course.
  if (cours_ != nullptr) cours_->TrierListeCours();
}

// --- Plannings: the hours of the teachers -------------------------------------------------

void TPlanningProfesseur::AjouterClasse(std::uint32_t classe) {
  // Keeps Classes sorted and without duplicates: 5 added to {3, 8} gives {3, 5, 8}, and 8 added
  // again changes nothing. Egal and the binary searches of the merge and of the creation depend on
  // this order.
  const auto it = std::lower_bound(Classes.begin(), Classes.end(), classe);
  if (it == Classes.end() || *it != classe) Classes.insert(it, classe);
}

void TPlanningProfesseur::Copier(const TPlanningProfesseur& autre) {
  Professeur = autre.Professeur;
  Matiere = autre.Matiere;
  for (const std::uint32_t c : autre.Classes) AjouterClasse(c);
}

bool TPlanningProfesseur::Egal(const TPlanningProfesseur& autre) const {
  return Professeur == autre.Professeur && Matiere == autre.Matiere && Classes == autre.Classes;
}

std::vector<std::uint32_t> TPlanningCours::Classes() const {
  // A temporary whose AjouterClasse does the sorting and the removal of duplicates for the union.
  TPlanningProfesseur tout;
  for (const auto& [numero, p] : Professeurs) {
    for (const std::uint32_t c : p->Classes) tout.AjouterClasse(c);
  }
  return tout.Classes;
}

// --- Plannings: the kind ----------------------------------------------------------------

TImportEnColonnesPlanning::TImportEnColonnesPlanning(ICiblesImport* cibles, TCoursImportBase* cours)
    : TImportationEnColonnes(cibles), cours_(cours) {
  LibelleEntite = TexteTraduit("WinImportationEnColonnesDataImportCours");
  Initialiser();
}

void TImportEnColonnesPlanning::Titre(std::string& texte) const {
  texte = TexteTraduit("WinImportationEnColonnesPlanning");
}

// The timetable's own half-days when there is one; in a preview without it, a plain layout derived
// from the grid, so that the hour fields can still be built.
TDemiJourneesImport TImportEnColonnesPlanning::DemiJournees() const {
  if (cours_ != nullptr) return cours_->DemiJournees();
  const TGrilleImport& g = Cibles().Grille();
  return TDemiJourneesImport::Simple(g.JoursOuvres, g.PasParJour, g.PasParHeure);
}

void TImportEnColonnesPlanning::DefinirChamps() {
  Options->Modifier(icOption, ValeurPropChaine("+"));
  DeclarerChamps(*this, icChampsPlanning);
  const TGrilleImport& grille = Cibles().Grille();
  const TDemiJourneesImport d = DemiJournees();
  // At least 1, because it divides below.
  const std::int32_t p = std::max(1, grille.PasParHeure);
  // The afternoon start is rounded down to an hour and the morning end up. With 2 steps per hour
  // and both limits at step 9, they give 4 and 5: hour 5 then belongs to both half-days. With both
  // at step 8 they give 4 and 4, and no hour is shared.
  const std::int32_t apresMidi = d.DebutApresMidi / p;
  const std::int32_t finMatin = (d.FinMatin + p - 1) / p;
  const std::int32_t heures = std::min(d.Sequences, grille.PasParJour / p);
  for (std::int32_t jour = 0; jour < 7; ++jour) {
    const auto& ouvertes = d.Ouvertes[static_cast<std::size_t>(jour)];
    // A day needs to be a working day with at least one open half-day to get columns.
    if (!grille.JourOuvre(jour) || (!ouvertes[0] && !ouvertes[1])) continue;
    // Hours are numbered from 1. A closed morning starts the day at the first afternoon hour, and
    // a closed afternoon ends it at the last morning hour.
    std::int32_t premiere = 1, derniere = heures;
    if (!ouvertes[0]) premiere = apresMidi + 1;
    if (!ouvertes[1]) derniere = finMatin;
    for (std::int32_t h = premiere; h <= derniere; ++h) {
      char nom[32];
      // The day code and the hour number make the name distinct within the grid, as long as the
      // codes differ; hour 3 of a day coded "X" is "_X3".
      std::snprintf(nom, sizeof nom, "_%s%d", d.CodesJours[static_cast<std::size_t>(jour)].c_str(), h);
      const auto pas = static_cast<std::size_t>((h - 1) * p);
      auto champ = std::make_unique<TChampGrilleZOK>(nom, false, std::to_string(h),
                                                     pas < d.HeuresPas.size() ? d.HeuresPas[pas] : std::string());
      // A teacher is free at some hours, so an empty cell is normal.
      champ->PeutEtreVide = true;
      champ->Epurer = 1;
      champ->Jour = jour;
      champ->PasDebut = (h - 1) * p;
      // True for an hour that both half-days touch, as hour 5 in the case of both limits at step
      // 9. CorrespondanceInitiale passes over the fields for which MiJournee() holds.
      if (apresMidi + 1 <= h && h <= finMatin) champ->Drapeaux |= TChampGrilleZOK::BitMiJournee;
      if (h == apresMidi + 1) champ->Drapeaux |= TChampGrilleZOK::BitPremiereHeureApresMidi;
      if (h == finMatin) champ->Drapeaux |= TChampGrilleZOK::BitDerniereHeureMatin;
      DonnerGrille(*champ);
      AjouterChamp(std::move(champ));
    }
  }
}

void TImportEnColonnesPlanning::Debut() {
  Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  // Drops what an earlier run may have gathered, or its courses would be created again.
  CoursParPlace.clear();
  const char separateur = icSeparateur(*this);
  for (int i = 0; i < NombreChamps(); ++i) {
    if (auto* g = dynamic_cast<TChampGrilleZOK*>(Champ(i))) g->SeparateurElements = separateur;
  }
}

// Pairs the file's columns with the hour fields in order, starting at column 2. A skipped midday
// field uses up no column, so the next hour field takes the column it would have had. Sources that
// are not text are left alone.
void TImportEnColonnesPlanning::CorrespondanceInitiale(TCorrespondanceImport& correspondance, TSourceImport& source) {
  const auto* texte = dynamic_cast<const TSourceImportTxt*>(&source);
  if (texte == nullptr) return;
  std::size_t colonne = IndicePremiereColonneGrille;
  for (int i = 0; i < NombreChamps() && colonne < texte->Colonnes.size(); ++i) {
    auto* g = dynamic_cast<TChampGrilleZOK*>(Champ(i));
    if (g == nullptr || g->MiJournee()) continue;
    correspondance.Associer(texte->Colonnes[colonne++], g);
  }
}

int TImportEnColonnesPlanning::NombreChampsGrille() const {
  int n = 0;
  for (int i = 0; i < NombreChamps(); ++i) n += EstHorsGrille(Champ(i)) ? 0 : 1;
  return n;
}

bool TImportEnColonnesPlanning::EstHorsGrille(const TChampImportExport* champ) {
  return dynamic_cast<const TChampGrilleZOK*>(champ) == nullptr;
}

// The index counts from the first hour field: 0 is field 2 of the full list. The null returned
// past the end is what stops the loops of BornesJour and TraiterLigne.
TChampGrilleZOK* TImportEnColonnesPlanning::ChampGrille(int indice) const {
  const int i = IndicePremiereColonneGrille + indice;
  return indice >= 0 && i < NombreChamps() ? dynamic_cast<TChampGrilleZOK*>(Champ(i)) : nullptr;
}

// Position in the full field list, unlike the index ChampGrille takes, which is 2 lower for the
// same hour.
int TImportEnColonnesPlanning::IndiceChamp(const TChampImportExport* champ) const {
  for (int i = 0; i < NombreChamps(); ++i) {
    if (Champ(i) == champ) return i;
  }
  return -1;
}

bool TImportEnColonnesPlanning::BornesJour(const TChampImportExport* champ, int& premier, int& dernier) const {
  const auto* g = dynamic_cast<const TChampGrilleZOK*>(champ);
  if (g == nullptr) return false;
  premier = -1;
  dernier = -1;
  // DefinirChamps adds the hours day by day, so the fields of one day are contiguous and two
  // bounds describe them.
  for (int i = 0; TChampGrilleZOK* h = ChampGrille(i); ++i) {
    if (h->Jour != g->Jour) continue;
    if (premier < 0) premier = i;
    dernier = i;
  }
  return premier >= 0;
}

// Creates subjects, teachers and classes but no course: merging needs the hours of all the lines,
// so courses wait in CoursParPlace until Terminer.
void TImportEnColonnesPlanning::TraiterLigne(int, const TCorrespondanceImport&) {
  if (EnSimulation || cours_ == nullptr) return;
  const std::int32_t matiere = TrouverOuCreerMatiere("", LireTexte("MAT"), true, 0);
  if (matiere <= 0) return;
  const std::int32_t professeur = TrouverOuCreerProfesseur(LireTexte("PROF"), 0, true);
  if (professeur <= 0) return;
  const TGrilleImport& grille = Cibles().Grille();
  for (int i = 0; TChampGrilleZOK* heure = ChampGrille(i); ++i) {
    auto prof = std::make_unique<TPlanningProfesseur>();
    prof->Professeur = static_cast<std::uint32_t>(professeur);
    prof->Matiere = static_cast<std::uint32_t>(matiere);
    for (const std::string& nom : heure->Elements) {
      if (const std::int32_t c = TrouverOuCreerClasse(nom, 0, true); c > 0) prof->AjouterClasse(static_cast<std::uint32_t>(c));
    }
    // A free hour, or one whose names gave no class, leaves no course.
    if (prof->Classes.empty()) continue;
    // Starts with a single teacher and one hour; the merges add the others.
    auto cours = std::make_unique<TPlanningCours>();
    cours->Duree = std::max(1, grille.PasParHeure);
    // The place of the hour on the grid: the working-day rank of its day and its step.
    cours->Place = grille.PlaceDuJour(heure->Jour) + heure->PasDebut;
    // std::move is only a cast: the pointer is emptied inside the assignment, after the key was
    // read through it. The next line relies on the same order.
    cours->Professeurs[prof->Professeur] = std::move(prof);
    CoursParPlace[cours->Place].emplace_back(std::move(cours));
  }
}

void TImportEnColonnesPlanning::FusionnerMemePlace(std::int32_t place) {
  const auto it = CoursParPlace.find(place);
  if (it == CoursParPlace.end()) return;
  std::vector<TElementPlanning>& liste = it->second;
  // Marks instead of erasing, so the indexes and the pointers into the list stay valid during both
  // loops.
  std::vector<bool> absorbe(liste.size(), false);
  const auto coursDe = [&](std::size_t i) -> TPlanningCours* {
    auto* c = std::get_if<std::unique_ptr<TPlanningCours>>(&liste[i]);
    return c != nullptr ? c->get() : nullptr;
  };
  for (std::size_t i = 0; i < liste.size(); ++i) {
    TPlanningCours* a = coursDe(i);
    if (a == nullptr || absorbe[i]) continue;
    for (std::size_t j = i + 1; j < liste.size(); ++j) {
      TPlanningCours* b = coursDe(j);
      if (b == nullptr || absorbe[j]) continue;
      // Computed again for each pair because a grows as it absorbs. With classes {1}, {1, 2} and
      // {2}, the first takes the second, then shares class 2 with the third and takes it too.
      const std::vector<std::uint32_t> ca = a->Classes(), cb = b->Classes();
      const bool commune = std::any_of(ca.begin(), ca.end(), [&](std::uint32_t c) {
        return std::binary_search(cb.begin(), cb.end(), c);
      });
      if (!commune) continue;
      for (const auto& [numero, p] : b->Professeurs) {
        if (a->Professeurs.contains(numero)) continue;
        auto copie = std::make_unique<TPlanningProfesseur>();
        copie->Copier(*p);
        a->Professeurs[numero] = std::move(copie);
      }
      absorbe[j] = true;
    }
  }
  std::vector<TElementPlanning> restes;
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (!absorbe[i]) restes.push_back(std::move(liste[i]));
  }
  // Only now are the absorbed courses destroyed; their teachers were copied before.
  liste = std::move(restes);
}

void TImportEnColonnesPlanning::FusionnerHeuresConsecutives() {
  const TGrilleImport& grille = Cibles().Grille();
  const std::int32_t p = std::max(1, grille.PasParHeure), parJour = std::max(1, grille.PasParJour);
  // With equal sizes and unique keys, finding each teacher of a in b is enough to prove the sets
  // equal. Durations are not compared.
  const auto memes = [](const TPlanningCours& a, const TPlanningCours& b) {
    if (a.Professeurs.size() != b.Professeurs.size()) return false;
    for (const auto& [numero, pa] : a.Professeurs) {
      const auto it = b.Professeurs.find(numero);
      if (it == b.Professeurs.end() || !pa->Egal(*it->second)) return false;
    }
    return true;
  };
  // The places in rising order; a place's list is only changed once its hour was read.
  for (auto it = CoursParPlace.begin(); it != CoursParPlace.end(); ++it) {
    const std::int32_t s = it->first;
    // Considers only places on a whole hour whose next hour is in the same day. With 20 steps per
    // day and 2 per hour, place 18 is skipped: 18 / 20 is 0 but 20 / 20 is 1.
    if (s % p != 0 || s / parJour != (s + p) / parJour) continue;
    const auto suivante = CoursParPlace.find(s + p);
    if (suivante == CoursParPlace.end()) continue;
    std::vector<TElementPlanning>& apres = suivante->second;
    for (TElementPlanning& element : it->second) {
      TPlanningCours* cours = nullptr;
      if (auto* c = std::get_if<std::unique_ptr<TPlanningCours>>(&element)) cours = c->get();
      else cours = std::get<TLienPlanningCours>(element).Cours;
      if (cours == nullptr) continue;
      for (TElementPlanning& autre : apres) {
        auto* c = std::get_if<std::unique_ptr<TPlanningCours>>(&autre);
        if (c == nullptr || !memes(*cours, **c)) continue;
        // The duration is added first, because the assignment below destroys the course that c
        // points to.
        cours->Duree += (*c)->Duree;
        autre = TLienPlanningCours{cours};
        break;
      }
    }
  }
}

// The subject shared by all the teachers, or a general "not designated" one, made if missing, as
// soon as two differ. Each teacher still gets his own subject in CreerCoursPlanning. Starting from
// 0 works because TraiterLigne keeps only subjects above 0.
std::uint32_t TImportEnColonnesPlanning::MatiereDuCours(const TPlanningCours& cours) {
  std::uint32_t matiere = 0;
  for (const auto& [numero, p] : cours.Professeurs) {
    if (matiere == 0) {
      matiere = p->Matiere;
    } else if (matiere != p->Matiere) {
      return static_cast<std::uint32_t>(std::max(
          0, TrouverOuCreerMatiere("", TexteTraduit("WinImportationEnColonnesDataMatiereNonDesignee"), true, 0)));
    }
  }
  return matiere;
}

// Returns whether a course exists, not whether it is complete: once created, it is counted even if
// a later step stops early and leaves it unplaced.
bool TImportEnColonnesPlanning::CreerCoursPlanning(const TPlanningCours& planning) {
  const std::vector<std::uint32_t> classes = planning.Classes();
  const std::uint32_t matiere = MatiereDuCours(planning);
  const std::uint32_t cours =
      cours_->CreerCours(2, Semaines, static_cast<std::uint32_t>(planning.Duree), matiere, cours_->PremierCalendrier(),
                         icClasses, classes);
  if (cours == 0) return false;
  cours_->MarquerNouveauCours(cours);
  std::vector<std::uint32_t> professeurs;
  for (const auto& [numero, p] : planning.Professeurs) professeurs.push_back(numero);
  if (!cours_->AjouterRessources(cours, icProfesseurs, professeurs, Semaines)) return true;
  // The course holds the union of the classes, so each teacher is paired here with the classes he
  // does not have. With teacher 5 on classes {1, 2} and teacher 6 on {2}, the one pair is teacher
  // 6 with class 1.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> retraits;
  for (const auto& [numero, p] : planning.Professeurs) {
    const std::uint32_t relation = cours_->RelationProfesseur(cours, numero);
    if (relation == 0) return true;
    cours_->DonnerMatiereProfesseur(cours, numero, p->Matiere);
    for (const std::uint32_t classe : classes) {
      if (std::binary_search(p->Classes.begin(), p->Classes.end(), classe)) continue;
      if (const std::uint32_t r = cours_->RelationClasse(cours, classe); r != 0) retraits.emplace_back(relation, r);
    }
  }
  if (!retraits.empty()) (void)cours_->AppliquerPrecisions(cours, Semaines, retraits);
  if (planning.Place != TGrilleImport::PlaceNonPlacee)
    (void)cours_->Placer(cours, static_cast<std::uint32_t>(planning.Place), Semaines);
  return true;
}

void TImportEnColonnesPlanning::Terminer(const TCorrespondanceImport& correspondance) {
  if (!EnSimulation && cours_ != nullptr) {
    // The order matters: courses of one place get their full set of teachers before hours are
    // compared, and lengths are final before anything is created. The call changes the lists but
    // not the keys, so the iteration stays valid.
    for (const auto& [place, liste] : CoursParPlace) FusionnerMemePlace(place);
    FusionnerHeuresConsecutives();
    for (const auto& [place, liste] : CoursParPlace) {
      for (const TElementPlanning& element : liste) {
        const auto* c = std::get_if<std::unique_ptr<TPlanningCours>>(&element);
        // Links are passed over, since their hour is already in the length of the course they
        // point to.
        if (c != nullptr && CreerCoursPlanning(**c)) CompterCreation(LibelleEntite, 1);
      }
    }
  }
  // Frees courses and links together, before the base class finishes the import.
  CoursParPlace.clear();
  TImportationEnColonnes::Terminer(correspondance);
}

}  // namespace brevanor
