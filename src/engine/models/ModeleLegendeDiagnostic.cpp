/*
 * Supplies the content and the placing of a diagnostic legend, and the logic of a two-choice
 * confirmation about a room. Two constant tables hold the legend rows; the row count and the entry
 * lookup read them with the same week flag, so the rows counted are those that can be fetched. The
 * legend model takes that flag from its source, which it tells once when the legend closes. The
 * confirmation works on a copy of the remembered choice, written back only when the answer accepts
 * it.
 */
#include "engine/models/ModeleLegendeDiagnostic.h"

#include <array>
#include <cstdlib>
#include <limits>

namespace brevanor {

namespace {

using TCL = TCouleurLegende;

constexpr TLibelleModele legendeLibelles[] = {
    {"Fenetre", "FicLegendeDiagnosticContraintesPrisesEnCompte"},
    {"LabelMatiere", "FicLegendeDiagnosticMatiere"},
    {"LabelMatiereRouge", "FicLegendeDiagnosticMatiereRouge"},
    {"LabelContrainteMatiere", "FicLegendeDiagnosticContrainteMatiere"},
    {"LabelRessource", "FicLegendeDiagnosticRessources"},
    {"Label1RessourceRouge", "FicLegendeDiagnosticRessourceRouge"},
    {"LabelRessourceOccupeeCours", "FicLegendeDiagnosticOccupeeCours"},
    {"Label2RessourceRouge", "FicLegendeDiagnosticRessourceRouge"},
    {"LabelRessourceOccupeeVerrou", "FicLegendeDiagnosticOccupeeCoursVerrou", " "},
    {"LabelProfBarre", "FicLegendeDiagnosticRessourceBarré"},
    {"LabelProfesseurAbsent", "FicLegendeDiagnosticRessourceAbsente", " "},
};

// One row of a list: its two entries as (image, key) or squares; spans: column 2 repeats 1.
struct TLigneLegende {
  // Column 1 reads the first pair and column 2 the second, unless Etendue is set. Row 0 has empty
  // images because its entries are drawn as coloured squares.
  std::string_view Image1, Cle1, Image2, Cle2;
  bool Etendue = false;
};
// The position of a row matters: EntreeLegende treats rows 0 and 7 specially, so inserting or
// moving a row means changing those tests too.
constexpr std::array<TLigneLegende, 9> legendeRessources{{
    {"", "FicLegendeDiagnosticVoeuDeRessource", "", "FicLegendeDiagnosticIndispoDeRessource"},
    {"DiagFicheCoursIndispoEtatb", "FicLegendeDiagnosticIndisponibiliteEtablissement", "", "", true},
    {"DiagFicheCoursRose", "FicLegendeDiagnosticSite", "DiagFicheCoursJaune", "FicLegendeDiagnosticListeMaxHoraireRessource"},
    {"DiagFicheCoursMarronDemiPension", "FicLegendeDiagnosticDemiPension", "DiagFicheCoursBleuClairSucc",
     "FicLegendeDiagnosticListeSuccessionMatiere"},
    {"DiagFicheCoursMarron", "FicLegendeDiagnosticListeRecreation", "DiagFicheCoursBleuClairIncomp",
     "FicLegendeDiagnosticListeIncompatibiliteMatiere"},
    {"DiagFicheCoursVert", "FicLegendeDiagnosticListePoidsPeda", "DiagFicheCoursBleuClairMHM",
     "FicLegendeDiagnosticListeMaxHoraireMat"},
    {"DiagFicheCoursViolet", "FicLegendeDiagnosticListeDemiJourTravail", "DiagFicheCoursOrangeGaranti",
     "FicLegendeDiagnosticPlagesLibresGaranties"},
    {"DiagFicheCoursOrange", "FicLegendeDiagnosticListeJoursEcourtesGarantis", "DiagFicheCoursAbsence",
     "FicLegendeDiagnosticAbsenceRessource"},
    {"DiagFicheCoursRouge", "FicLegendeDiagnosticCoursQuinzaineMemeMatiere", "", "", true},
}};
// The second row counts only when the diagnostic concerns a week, so it has to stay last.
constexpr std::array<TLigneLegende, 2> legendeMatieres{{
    {"", "FicLegendeDiagnosticVoeuDuCours", "", "FicLegendeDiagnosticIndispoDuCours"},
    {"DiagFicheCoursJourFerie", "FicLegendeDiagnosticJourFerie", "", "", true},
}};

// Strict comparisons: rectangles that only share an edge do not overlap, so a legend placed
// against its source counts as clear of it.
bool legendeChevauche(const TRectangleFenetre& a, const TRectangleFenetre& b) {
  return a.Gauche < b.Droite && b.Gauche < a.Droite && a.Haut < b.Bas && b.Haut < a.Bas;
}

// The distance from a point to a rectangle (0 inside).
std::int64_t legendeDistance(const TRectangleFenetre& r, std::int32_t x, std::int32_t y) {
  // The result is the squared distance, enough for comparing. Right and bottom edges are outside
  // the rectangle: with Droite = 100, x = 99 gives 0 and x = 100 gives 1.
  const std::int64_t dx = x < r.Gauche ? r.Gauche - x : (x >= r.Droite ? x - r.Droite + 1 : 0);
  const std::int64_t dy = y < r.Haut ? r.Haut - y : (y >= r.Bas ? y - r.Bas + 1 : 0);
  return dx * dx + dy * dy;
}

}  // namespace

std::int32_t NombreLignesLegende(std::uint8_t liste, bool concerneSemaine) {
  if (liste == LLD_Matiere) return concerneSemaine ? 2 : 1;
  return liste == LLD_Ressource ? static_cast<std::int32_t>(legendeRessources.size()) : 0;
}

TEntreeLegende EntreeLegende(std::uint8_t liste, std::int32_t ligne, std::uint8_t colonne, bool concerneSemaine) {
  TEntreeLegende e;
  // Columns start at 1 and rows at 0. An unknown list has no rows, so it also leaves here with an
  // empty entry, and the choice below is only between the two known lists.
  if (ligne < 0 || ligne >= NombreLignesLegende(liste, concerneSemaine) || colonne < 1 || colonne > 2) return e;
  const TLigneLegende& l = liste == LLD_Matiere ? legendeMatieres[static_cast<std::size_t>(ligne)]
                                                : legendeRessources[static_cast<std::size_t>(ligne)];
  if (ligne == 0) {
    if (colonne == 1) {
      e.Carres = {TCL::Vert};
      e.Cle = l.Cle1;
    } else {
      e.Carres = {TCL::Rouge, TCL::Orange};
      e.Cle = l.Cle2;
    }
    return e;
  }
  // An extended row gives the same entry for both columns, with Etendue telling the caller so.
  if (l.Etendue || colonne == 1) {
    e.Image = l.Image1;
    e.Cle = l.Cle1;
    e.Etendue = l.Etendue;
    return e;
  }
  // The absence entry applies only to a diagnostic of a given week.
  if (liste == LLD_Ressource && ligne == 7 && !concerneSemaine) return e;
  e.Image = l.Image2;
  e.Cle = l.Cle2;
  return e;
}

// Splits about two fifths and three fifths, moved by 5. The division drops the remainder: a width
// of 403 gives 165 and 235, 400 in total.
std::pair<std::int32_t, std::int32_t> LargeursColonnesLegende(std::int32_t largeurPanel) {
  const std::int32_t w = largeurPanel / 5;
  return {2 * w + 5, 3 * w - 5};
}

TRectangleFenetre PlacerLegende(const TRectangleFenetre& legende, const TRectangleFenetre& source, bool premiere,
                                std::span<const TRectangleFenetre> moniteurs) {
  // After the first placing, the legend stays where it is until it covers its source.
  if (!premiere && !legendeChevauche(legende, source)) return legende;
  const TRectangleFenetre* moniteur = nullptr;
  std::int64_t meilleure = std::numeric_limits<std::int64_t>::max();
  for (const TRectangleFenetre& m : moniteurs) {
    const std::int64_t d = legendeDistance(m, source.Gauche, source.Haut);
    // On equal distances the earlier monitor is kept.
    if (d < meilleure) {
      meilleure = d;
      moniteur = &m;
    }
  }
  if (moniteur == nullptr) return legende;
  const std::int32_t w = legende.Largeur(), h = legende.Hauteur();
  // In order of preference: left of the source, below it, above it, right of it. A 200 by 100
  // legend for a source whose left is 300 and top 50 is first tried from (100, 50) to (300, 150).
  const TRectangleFenetre essais[] = {
      {source.Gauche - w, source.Haut, source.Gauche, source.Haut + h},
      {source.Gauche, source.Bas, source.Gauche + w, source.Bas + h},
      {source.Gauche, source.Haut - h, source.Gauche + w, source.Haut},
      {source.Droite, source.Haut, source.Droite + w, source.Haut + h},
  };
  for (const TRectangleFenetre& r : essais)
    if (moniteur->Contient(r)) return r;
  // No side fits entirely on the monitor, so the legend keeps its position even if it overlaps.
  return legende;
}

void TModeleLegendeDiagnostic::Creer() {
  Libelles = TraduireLibelles(legendeLibelles);
  // Set after the translation, whose assignment replaces the labels.
  Libelles["LabelRessourcePlus"] = "+";
  Titre = Libelles["Fenetre"];
}

void TModeleLegendeDiagnostic::AjusterLegende(std::int32_t hauteurLigne) {
  // Without a source the legend takes its form without a week. With rows 20 high, the subject list
  // is then 20 high, against 40 for a week.
  ConcerneSemaine = Source != nullptr && Source->ConcerneSemaine();
  LignesMatiere = NombreLignesLegende(LLD_Matiere, ConcerneSemaine);
  HauteurListeMatiere = hauteurLigne * LignesMatiere;
  Commentaire3Visible = ConcerneSemaine;
}

void TModeleLegendeDiagnostic::Fermer() {
  IDiagnosticLegendable* s = Source;
  // Cleared before the call, so that a nested or repeated Fermer finds no source and does not
  // notify twice.
  Source = nullptr;
  if (s != nullptr) s->LegendeFermee();
}

void TConfirmationProblemeSalle::Cliquer(std::uint8_t bit, bool coche) {
  if (coche) {
    Choix = static_cast<std::uint8_t>(Choix | bit);
  } else {
    Choix = static_cast<std::uint8_t>(Choix & ~bit);
  }
  // At least one of the two choices stays set: clearing the last one sets the other. From
  // CPS_Effectif alone, unchecking it leaves CPS_NombreProf alone.
  if ((Choix & (CPS_Effectif | CPS_NombreProf)) == 0)
    Choix = bit == CPS_Effectif ? CPS_NombreProf : CPS_Effectif;
}

std::int32_t ConfirmerProblemeSalle(TMemoireProblemeSalle& memoire, const std::string& message,
                                    const std::string& texteEffectif, const std::string& texteNombreProf,
                                    std::uint8_t& choix, bool demander,
                                    const std::function<std::int32_t(TConfirmationProblemeSalle&)>& montrer) {
  constexpr std::int32_t ok = 6;
  // When nothing is to be asked, the answer is acceptance and both choix and the memory keep their
  // values.
  if (!demander) return ok;
  TConfirmationProblemeSalle dialogue;
  dialogue.Choix = memoire.Choix;
  dialogue.Message = TexteModele("FicConfiTitreFiche");
  dialogue.Cadre = message;
  dialogue.TexteEffectif = texteEffectif;
  dialogue.TexteNombreProf = texteNombreProf;
  // Without a function to show the dialogue the answer is 2, which is not acceptance, so nothing
  // is stored.
  const std::int32_t reponse = montrer ? montrer(dialogue) : 2;
  if (reponse == ok) {
    choix = dialogue.Choix;
    memoire.Choix = dialogue.Choix;
  }
  return reponse;
}

}  // namespace brevanor
