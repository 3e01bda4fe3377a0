#include "exchange/columns/ExportsCours.h"

#include <set>

#include "core/objects/Traduction.h"
#include "model/administration/Modalites.h"
#include "model/courses/Cours.h"
#include "model/orders/ParametresModele.h"
#include "model/reference/Disciplines.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/Periodes.h"
#include "model/settings/HeuresPlaces.h"
#include "model/timetable/FrequenceCours.h"
#include "model/timetable/RelationCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

constexpr std::size_t LongueurLongue = 3000, LongueurCourte = 255;

}  // namespace

std::string CouperTexteExport(std::string texte, std::size_t longueur) {
  if (platform::NombreCaracteres(texte) > longueur) texte = platform::PremiersCaracteres(texte, longueur);
  return texte;
}

// ---- The resources of a course ---------------------------------------------------------

void AjouterRessourcesDeClasse(TNetBase* base, const std::array<std::vector<std::uint32_t>, 3>& ensembles,
                               std::string& texte, std::uint8_t options, bool abreviation, std::string_view separateur) {
  std::array<std::set<std::uint32_t>, 3> nommes;  // groups, classes, class parts already named
  for (std::size_t g = 0; g < 3; ++g) {
    const auto genre = static_cast<std::uint8_t>(NomRessourceGroupe + g);
    for (const std::uint32_t n : ensembles[g]) {
      if (!nommes[g].insert(n).second) continue;
      AjouterNomRessource(base, genre, n, options, separateur, abreviation, texte);
      if (genre != NomRessourceGroupe) continue;
      TRelationGroupeComposante::ParcourirComposantesGroupe(base, n, [&](std::uint8_t genreComposante, std::uint32_t c) {
        if (genreComposante == NomRessourceClasse || genreComposante == NomRessourcePartie)
          nommes[genreComposante - NomRessourceGroupe].insert(c);
        return 0u;
      });
    }
  }
}

std::string TexteRessourcesCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint8_t options,
                                 std::string_view separateur, bool abreviation, const TypeDomaineHebdomadaire& semaines) {
  std::string texte;
  if (genre != NomRessourceClasse) {
    TRelationCoursRessource::PourChaqueRessourceDuCoursDeGenre(base, cours, genre, semaines, OptionsVisiteAucune,
                                                               [&](const TVisiteRessource& v) {
                                                                 AjouterNomRessource(base, genre, v.Ressource, options,
                                                                                     separateur, abreviation, texte);
                                                                 return false;
                                                               });
    return texte;
  }
  // The groups, classes and class parts of the course on the weeks, each genre in name order.
  std::array<std::vector<std::uint32_t>, 3> ensembles;
  TServicesExportRessources parNom;
  for (std::size_t g = 0; g < 3; ++g) {
    const auto genreEleves = static_cast<std::uint8_t>(NomRessourceGroupe + g);
    std::set<std::uint32_t> vus;
    TRelationCoursRessource::PourChaqueRessourceDuCoursDeGenre(base, cours, genreEleves, semaines, OptionsVisiteAucune,
                                                               [&](const TVisiteRessource& v) {
                                                                 if (vus.insert(v.Ressource).second)
                                                                   ensembles[g].push_back(v.Ressource);
                                                                 return false;
                                                               });
    parNom.Ordonner(base, genreEleves, ensembles[g]);
  }
  AjouterRessourcesDeClasse(base, ensembles, texte, options, abreviation, separateur);
  return texte;
}

// ---- A course line ---------------------------------------------------------------------

TLigneExportCours LigneDeCours(TNetBase* base, std::uint32_t cours, std::uint8_t options, std::string_view separateur,
                               const TypeDomaineHebdomadaire& semaines) {
  TLigneExportCours l;
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return l;
  const auto court = [](std::string t) { return CouperTexteExport(std::move(t), LongueurCourte); };
  if (base->Contexte() != nullptr) TOutilDuree::FormaterDuree(*base->Contexte(), TCours::GetDureeStockee(base, cours), l.Duree);
  l.Duree = court(l.Duree);
  bool force = false;
  LibelleFrequenceCours(base, c, l.Periode, force);
  l.Periode = court(l.Periode);
  // The label and the code of the subject, in the columns named the other way round.
  l.CodeMatiere = court(TMatiere::LibelleDe(base, c.Matiere));
  l.LibelleMatiere = court(TMatiere::GetCode(base, c.Matiere));
  l.Classe = CouperTexteExport(TexteRessourcesCours(base, cours, NomRessourceClasse, options, separateur, false, semaines),
                         LongueurLongue);
  l.Salle = court(TexteRessourcesCours(base, cours, NomRessourceSalle, options, separateur, false, semaines));
  if (c.Discipline != 0)
    l.Discipline = court(TDiscipline::GetNom(base, c.Discipline) + "+" + TDiscipline::GetLibelle(base, c.Discipline));
  if (l.Discipline == "+") l.Discipline.clear();
  // The alternation's code; for the empty alternation the number of the course's weeks in
  // the whole year.
  l.Alternance = court(c.Alternance <= 1
                           ? std::to_string(TCours::NombreSemaines(c, TypeDomaineHebdomadaire::AnneeEntiere()))
                           : TAlternance::Code(base, c.Alternance));
  l.Modalite = court(c.Modalite == 0 ? std::string() : TModalite::GetCode(base, c.Modalite));
  l.CoEnseignement = TCours::EstCoEnseignement(base, cours) ? "1" : "0";
  l.Ponderation = court(c.Ponderation == 0 ? std::string() : TPonderation::GetNom(base, c.Ponderation));
  const TGrilleSemaine grille = GrilleDeBase(base);
  const std::uint32_t place = TCours::GetPlaceDe(base, c);
  if (grille.PasParJour != 0 && place < TCours::NonPlace(base)) {
    l.Jour = court(NomJourSemaine(
        TJoursOuvres::NumeroJourSemaineSelonPremierJour(grille.PremierJourSemaine, place / grille.PasParJour), false));
    if (base->Contexte() != nullptr)
      l.Heure = court("  " + TexteHeurePlace(*base->Contexte(), base->GetNumero(), 0, place % grille.PasParJour));
  }
  return l;
}

void PourChaqueCoursExtrait(TNetBase* base, const std::function<void(std::uint32_t cours)>& ligne) {
  // Index 5 puts the normal courses in the domain and extracted first, by their sort values.
  std::vector<std::uint32_t> cours;
  TCours::PourChaque(base, 5, [&](std::uint32_t n) {
    TypeCours c;
    if (TCours::Lire(base, n, c) && c.StatutCours == SC_EnseignementNormal && c.DansDomaine != 0 && c.EstExtrait != 0)
      cours.push_back(n);
    return false;
  });
  for (const std::uint32_t n : cours) {
    const std::uint8_t parente = TCours::GetParente(base, n);
    if (parente == PC_CoursFils) continue;
    if (parente != PC_CoursPere) {
      ligne(n);
      continue;
    }
    ParcourirCoursFils(base, n, [&] {
      ligne(TCours::Courant(base));
      return 0;
    });
  }
}

TypeDomaineHebdomadaire SemainesDePeriode(TNetBase* base, std::uint32_t periode) {
  return TPeriode::Existe(base, periode) ? TPeriode::GetDomaine(base, periode) : TypeDomaineHebdomadaire::AnneeEntiere();
}

// ---- The kind --------------------------------------------------------------------------

namespace {

using TColonneCours = TColonneExport<TExportEnColonnesCours>;

template <std::string TLigneExportCours::*membre>
std::string coursTexte(TExportEnColonnesCours& e) {
  return e.Ligne.*membre;
}
using LC = TLigneExportCours;

const TColonneCours colonnesCours[] = {
    {"NUMERO", 7, {"WinExportNoCours"}, {"WinExportNumero"}, "NUMERO", nullptr, nullptr,
     [](TExportEnColonnesCours& e) { return e.Ligne.Rang; }},
    {"DUREE", 6, {"WinExportDuree"}, {"WinExporDUREEC"}, "DUREE", nullptr, &coursTexte<&LC::Duree>},
    {"PERIODE", 8, {"WinExportPeriode"}, {"WinExporPERIODE"}, "FREQUENCE", nullptr, &coursTexte<&LC::Periode>},
    {"PROFESSEUR", 255, {"WinExporProfesseur"}, {"WinExportProfesseur"}, "PROFESSEUR", nullptr,
     &coursTexte<&LC::Professeur>},
    {"CODEMAT", 8, {"WinExportCodeMatiere"}, {"WinExportCODEMAT"}, "CODE MAT", nullptr, &coursTexte<&LC::CodeMatiere>},
    {"LIBELLEMAT", 31, {"WinExportLibelleMatiere"}, {"WinExporMATIEREC"}, "MATIERE", nullptr,
     &coursTexte<&LC::LibelleMatiere>},
    {"CLASSE", 255, {"WinExporClasse"}, {"WinExporCLASSEC"}, "CLASSE", nullptr, &coursTexte<&LC::Classe>},
    {"SALLE", 255, {"WinExporSalle"}, {"WinExporSALLEC"}, "SALLE", nullptr, &coursTexte<&LC::Salle>},
    {"DISC", 9, {"WinExporDiscipline"}, {"WinExporDISCIPLI"}, "DISCIPLINE", nullptr, &coursTexte<&LC::Discipline>},
    {"ALT", 4, {"WinExportAlternance"}, {"WinExporALTC"}, "ALT", nullptr, &coursTexte<&LC::Alternance>},
    {"MODALITE", 4, {"WinExportModalite"}, {"WinExporMODC"}, "MOD", nullptr, &coursTexte<&LC::Modalite>},
    {"COENS", 3, {"WinExportCoEnseignement"}, {"WinExporCoEnseignementC"}, "CO-ENS", "GestionCoEnseignement",
     &coursTexte<&LC::CoEnseignement>},
    {"PONDERATION", 8, {"WinExportPonderation"}, {"WinExporPONDERE"}, "POND", nullptr, &coursTexte<&LC::Ponderation>},
    {"JOUR", 10, {"WinExportJour"}, {"WinExportJourC"}, "JOUR", nullptr, &coursTexte<&LC::Jour>},
    {"HEURE", 10, {"WinExportHeure"}, {"WinExportHeureC"}, "HEURE", nullptr, &coursTexte<&LC::Heure>},
};

}  // namespace

TExportEnColonnesCours::TExportEnColonnesCours(TNetBase* base, TServicesExportRessources* services,
                                               const TProprietes* options)
    : TExportEnColonnesDeclare(base, services, options) {
  Initialiser();
}

std::span<const TColonneCours> TExportEnColonnesCours::Colonnes() { return colonnesCours; }

void TExportEnColonnesCours::DeclarerOptions() {
  DeclarerOption("NOMSCOMPLETS", false);
  DeclarerOption("SEPARATEURRESSOURCE", std::string_view("+"));
  DeclarerOptionCardinal("NUMEROPERIODE", TPeriode::NumeroAnneeComplete(Base));
}

void TExportEnColonnesCours::Debut() {
  Compteur = 0;
  suivante_ = 0;
  lignes_.clear();
  Base->EmpilerPositions();
  TContexteApplication* contexte = Base->Contexte();
  const std::uint32_t periode = Options->LireCardinal("NUMEROPERIODE", TPeriode::NumeroAnneeComplete(Base));
  // The courses' domain follows the chosen period for the walk only.
  struct TDomaineRetabli {
    TContexteApplication* contexte;
    std::int32_t numero;
    ~TDomaineRetabli() {
      if (contexte != nullptr) RecalculerDansDomaineDesCours(*contexte, numero);
    }
  } retabli{contexte, Base->GetNumero()};
  if (contexte != nullptr) RecalculerDansDomaineDesCours(*contexte, Base->GetNumero(), periode);
  Semaines = SemainesDePeriode(Base, periode);
  PourChaqueCoursExtrait(Base, [&](std::uint32_t cours) { AjouterLigneCours(cours); });
  Compteur = 0;
}

void TExportEnColonnesCours::AjouterLigneCours(std::uint32_t cours) {
  const bool complets = Options->LireBooleen("NOMSCOMPLETS", false);
  const std::string separateur = Options->LireChaine("SEPARATEURRESSOURCE", "+");
  const std::uint8_t options = complets ? (AvecPrenom | AvecComposantes | PartieNomLong) : AvecPrenom;
  TLigneExportCours l = LigneDeCours(Base, cours, options, separateur, Semaines);
  l.Rang = ++Compteur;
  l.Professeur = CouperTexteExport(TexteRessourcesCours(Base, cours, NomRessourceProfesseur, options, separateur, false, Semaines),
                             LongueurLongue);
  lignes_.push_back(std::move(l));
}

void TExportEnColonnesCours::Fin() {
  lignes_.clear();
  Base->DepilerPositions();
}

bool TExportEnColonnesCours::Suivant(TExport& exportation) {
  if (suivante_ == 0) DefinirMaximumProgression(static_cast<std::int64_t>(lignes_.size()));
  if (suivante_ >= lignes_.size()) return false;
  Ligne = lignes_[suivante_++];
  Remplir(exportation);
  return true;
}

void TExportEnColonnesCours::Titre(std::string& texte) { texte = TexteTraduit("FicExporCours"); }

}  // namespace brevanor
