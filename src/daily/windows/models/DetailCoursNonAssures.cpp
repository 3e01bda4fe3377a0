// The detail lines of the courses held in the place of a course not held.
#include "daily/windows/models/DetailCoursNonAssures.h"

#include <algorithm>
#include <set>

#include "core/objects/Comparateurs.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Traduction.h"
#include "model/absences/Absences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/people/Salles.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/settings/HeuresPlaces.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"

namespace brevanor {

// The header declares these two templates extern, so their members are instantiated here and other
// units link against them.
template class TTableAffichage<TypeLigneDetailCoursNonAssures>;
template class TIndexTableAffichage<TypeLigneDetailCoursNonAssures>;

namespace {

constexpr TChaineDeRessource RS_DetailDe{"AffZOK_DetailCoursNonAssures_RS_De", "de"};
constexpr TChaineDeRessource RS_DetailA{"AffZOK_DetailCoursNonAssures_RS_A", "à"};

// Empty names are skipped before the separator is added, so no stray comma appears: "A", "", "B"
// gives "A, B", and a list of empty names gives an empty text.
std::string dcnaJoindre(const std::vector<std::string>& noms) {
  std::string t;
  for (const std::string& n : noms) {
    if (n.empty()) continue;
    if (!t.empty()) t += ", ";
    t += n;
  }
  return t;
}

// The text cut to the stored length (on a character boundary), its bit set when it was cut.
std::string dcnaCouper(const std::string& texte, std::uint8_t bit, std::uint8_t& tronques) {
  // The length is counted in bytes, not in characters. A text of exactly 255 bytes is kept whole
  // and leaves its bit unset.
  if (texte.size() <= LongueurTexteDetail) return texte;
  tronques |= bit;
  // In UTF-8 a continuation byte has 10 as its top bits. The cut steps back while the first byte
  // left out is one, so no character is split: when a two-byte "é" fills bytes 254 and 255, n goes
  // from 255 to 254 and the "é" is dropped whole.
  std::size_t n = LongueurTexteDetail;
  while (n > 0 && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80) --n;
  return texte.substr(0, n);
}

}  // namespace

TTableDetailCoursNonAssures::TTableDetailCoursNonAssures()
    : Index1(AjouterIndex(false,
                          [](const TypeLigneDetailCoursNonAssures& a, const TypeLigneDetailCoursNonAssures& b) {
                            // Each comparison answers true once the fields differ, with the sign
                            // in r, so the first differing field decides.
                            // NombreLignesAvantCleNulle repeats this sequence by hand, so a change
                            // of order here must be made there too.
                            int r = 0;
                            if (ComparerOctets(a.TypeLigne, b.TypeLigne, r)) return r;
                            if (ComparerCardinaux(a.Cle, b.Cle, r)) return r;
                            if (ComparerChaines(a.Professeurs, b.Professeurs, r)) return r;
                            if (ComparerReels(a.Date, b.Date, r)) return r;
                            (void)ComparerEntiers(a.PasDebut, b.PasDebut, r);
                            return r;
                          })),
      Index2(AjouterIndex(false,
                          [](const TypeLigneDetailCoursNonAssures& a, const TypeLigneDetailCoursNonAssures& b) {
                            int r = 0;
                            // The key comes first, which keeps the lines of one key side by side.
                            // PositionDeLigne counts on that to reach a line by adding its rank.
                            if (ComparerCardinaux(a.Cle, b.Cle, r)) return r;
                            (void)ComparerOctets(a.TypeLigne, b.TypeLigne, r);
                            return r;
                          })) {}

// The table is created first, so Lignes is set even without a base. Without a base or context the
// class part format stays 0.
TInfosAffichageDetailCoursNonAssures::TInfosAffichageDetailCoursNonAssures(TNetBase* base) : BaseLignes(base) {
  Vider();
  if (base != nullptr && base->Contexte() != nullptr)
    FormatPartie = static_cast<std::uint8_t>(EtatLibelles(*base->Contexte(), base->GetNumero()).FormatPartie);
}

// The whole table is replaced, its indexes with it, so any pointer to a line or an index taken
// before is dead afterwards. The name formats are kept.
void TInfosAffichageDetailCoursNonAssures::Vider() { Lignes = std::make_unique<TTableDetailCoursNonAssures>(); }

// Builds the four whole texts of a course for one week from its resource relations. AjouterCours
// cuts them for storage, and the Texte...Complet methods call this again to get back what was cut.
TInfosAffichageDetailCoursNonAssures::TTextes TInfosAffichageDetailCoursNonAssures::TextesDuCours(
    std::uint32_t cours, std::int32_t semaine, std::uint8_t formatProfesseur, std::uint8_t formatPartie) const {
  TTextes t;
  t.Matiere = TMatiere::LibelleDe(BaseLignes, TCours::GetMatiere(BaseLignes, cours));
  // One set per kind of resource: a resource linked by several relations is named once, and the
  // names follow the ascending resource numbers, not the alphabet.
  std::set<std::uint32_t> parGenre[NombreGenresAbsence];
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(BaseLignes, cours)) {
    std::uint8_t genre = 0;
    std::uint32_t ressource = 0;
    // The kind indexes parGenre, so one outside the array must be turned away before the insertion
    // below.
    if (!TRelationCoursRessource::GetRessource(BaseLignes, relation, genre, ressource) || genre >= NombreGenresAbsence)
      continue;
    // A relation may hold on some weeks only. A teacher linked on weeks 1 to 10 is not named on a
    // line of week 12.
    if (!TRelationCoursRessource::GetDomaine(BaseLignes, relation).Contient(semaine)) continue;
    parGenre[genre].insert(ressource);
  }
  std::vector<std::string> noms;
  for (const std::uint32_t p : parGenre[GA_AbsProfesseur])
    noms.push_back(TAccesProfesseurs::GetNomFormate(BaseLignes, p, formatProfesseur));
  t.Professeurs = dcnaJoindre(noms);
  noms.clear();
  // Whole classes come first, then class parts, joined in the same text. Only the parts follow a
  // name format.
  for (const std::uint32_t c : parGenre[GA_AbsClasse]) noms.push_back(TAccesClasses::GetNom(BaseLignes, c));
  for (const std::uint32_t p : parGenre[GA_AbsPartie])
    noms.push_back(TAccesPartiesDeClasse::GetNomFormate(BaseLignes, p, formatPartie));
  t.Classes = dcnaJoindre(noms);
  noms.clear();
  for (const std::uint32_t s : parGenre[GA_AbsSalle]) noms.push_back(TAccesSalles::GetNom(BaseLignes, s));
  t.Salles = dcnaJoindre(noms);
  return t;
}

// The lines add to those already there. Adding the same course twice under one key gives two
// lines, since neither index is unique, so the caller empties the table with Vider when it starts
// over.
void TInfosAffichageDetailCoursNonAssures::AjouterCours(std::uint8_t typeLigne, std::uint32_t cle,
                                                        const std::vector<std::uint32_t>& cours,
                                                        std::int32_t semaine) {
  const TPlacesAnnuelles places(BaseLignes);
  const std::uint32_t j = places.PasParJour();
  for (const std::uint32_t c : cours) {
    TypeCours article;
    // A course that can't be read gives no line, so a key may have fewer lines than the courses
    // passed.
    if (!TCours::Lire(BaseLignes, c, article)) continue;
    // The week settled here serves the date, the texts and the stored Semaine alike, so a line
    // rebuilt later describes the same week.
    const std::int32_t w = TMethodesDomaine::NombreSemaines(article.DomaineCours) == 1
                               ? TMethodesDomaine::PremiereSemaine(article.DomaineCours)
                               : semaine;
    TypeLigneDetailCoursNonAssures ligne;
    ViderLigne(ligne);
    ligne.TypeLigne = typeLigne;
    ligne.Cle = cle;
    ligne.Cours = c;
    ligne.Semaine = w;
    // The formats are stored with the line, so a whole text rebuilt later matches the cut one even
    // if SetFormatNomProfesseur or SetFormatNomPartie was called in between.
    ligne.FormatProfesseur = FormatProfesseur;
    ligne.FormatPartie = FormatPartie;
    const std::uint32_t p = TCours::GetPlaceDe(BaseLignes, article);
    const std::uint32_t y = places.PlaceAnnuelle(p, w);
    // Without a yearly place, or with no steps in a day (which would make the modulo divide by
    // zero), the date stays 0 and TexteDateDetail answers an empty text.
    if (y != PlaceAnnuelleAucune && j != 0) {
      ligne.Date = places.DateDePlaceAnnuelle(y);
      ligne.PasDebut = static_cast<std::int32_t>(p % j);
      // The last step is included. With 10 steps a day, place 23 and a duration of 2, the course
      // runs from step 3 to step 4. A duration of 0 or less counts as one step.
      ligne.PasFin = static_cast<std::int32_t>(p % j + (article.Duree > 0 ? article.Duree : 1) - 1);
    }
    const TTextes t = TextesDuCours(c, w, FormatProfesseur, FormatPartie);
    ligne.Professeurs = dcnaCouper(t.Professeurs, TD_Professeurs, ligne.Tronques);
    ligne.Classes = dcnaCouper(t.Classes, TD_Classes, ligne.Tronques);
    ligne.Matiere = dcnaCouper(t.Matiere, TD_Matiere, ligne.Tronques);
    ligne.Salles = dcnaCouper(t.Salles, TD_Salles, ligne.Tronques);
    std::uint32_t position = 0;
    (void)Lignes->Ajouter(ligne, position);
  }
}

// Answers the number of the line in the table, not its rank in the index, and 0 when the key has
// no such line.
std::uint32_t TInfosAffichageDetailCoursNonAssures::PositionDeLigne(std::uint32_t cle, std::uint32_t rang) const {
  // This check also guarantees that the key exists, so the first line found below with a key not
  // under it is one of its own.
  if (rang == 0 || rang > NombreLignes(cle)) return 0;
  TypeLigneDetailCoursNonAssures cherche;
  cherche.Cle = cle;
  std::uint32_t premier = 0;
  // The first line of the key: the first rank whose key is not below it.
  for (std::uint32_t k = 1; k <= Lignes->Index2->Nombre(); ++k) {
    const TypeLigneDetailCoursNonAssures* l = Lignes->Article(Lignes->Index2->NumeroALaPosition(k));
    if (l != nullptr && l->Cle >= cle) {
      premier = k;
      break;
    }
  }
  // With keys 2, 5, 5, 9 in Index2, the second line of key 5 has premier = 2 and is read at
  // position 2 + 2 - 1 = 3.
  return premier == 0 ? 0 : Lignes->Index2->NumeroALaPosition(premier + rang - 1);
}

bool TInfosAffichageDetailCoursNonAssures::LireLigne(std::uint32_t cle, std::uint32_t rang,
                                                     TypeLigneDetailCoursNonAssures& ligne) const {
  return Lignes->Lire(PositionDeLigne(cle, rang), ligne);
}

// Goes through the whole table on each call, and LireLigne pays this cost too through
// PositionDeLigne.
std::uint32_t TInfosAffichageDetailCoursNonAssures::NombreLignes(std::uint32_t cle) const {
  std::uint32_t n = 0;
  auto it = Lignes->CreerIterateur();
  while (it->Suivant()) {
    const TypeLigneDetailCoursNonAssures* l = Lignes->Article(it->Numero());
    if (l != nullptr && l->Cle == cle) ++n;
  }
  return n;
}

std::uint32_t TInfosAffichageDetailCoursNonAssures::NombreLignesAvantCleNulle() const {
  const TypeLigneDetailCoursNonAssures nulle{};
  const std::uint32_t n = Lignes->Index1->Nombre();
  for (std::uint32_t k = 1; k <= n; ++k) {
    const TypeLigneDetailCoursNonAssures* l = Lignes->Article(Lignes->Index1->NumeroALaPosition(k));
    if (l == nullptr) continue;
    int r = 0;
    // The chain stops at the first field that differs, leaving its sign in r. If all are equal r
    // stays 0, which counts as not below.
    if (!ComparerOctets(l->TypeLigne, nulle.TypeLigne, r) && !ComparerCardinaux(l->Cle, nulle.Cle, r) &&
        !ComparerChaines(l->Professeurs, nulle.Professeurs, r) && !ComparerReels(l->Date, nulle.Date, r))
      (void)ComparerEntiers(l->PasDebut, nulle.PasDebut, r);
    // Index1 is sorted, so nothing after this line can be below the zero line. Stopping at rank k
    // means k - 1 lines come before.
    if (r >= 0) return k - 1;
  }
  return n;
}

std::string TInfosAffichageDetailCoursNonAssures::TexteDateDetail(const TypeLigneDetailCoursNonAssures& ligne) const {
  if (ligne.Date <= 0 || BaseLignes == nullptr || BaseLignes->Contexte() == nullptr) return {};
  TContexteApplication& contexte = *BaseLignes->Contexte();
  return platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, ligne.Date) + " " +
         TexteRessource(RS_DetailDe) + " " +
         TexteHeurePlace(contexte, BaseLignes->GetNumero(), 0, static_cast<std::uint32_t>(ligne.PasDebut)) + " " +
         TexteRessource(RS_DetailA) + " " +
         TexteHeurePlace(contexte, BaseLignes->GetNumero(), 1, static_cast<std::uint32_t>(ligne.PasFin));
}

// Both steps are included, hence the + 1: steps 3 to 4 make 2 steps.
std::string TInfosAffichageDetailCoursNonAssures::TexteDureeDetail(const TypeLigneDetailCoursNonAssures& ligne) const {
  std::string texte;
  if (BaseLignes != nullptr && BaseLignes->Contexte() != nullptr)
    TOutilDuree::FormaterNombreDePas(*BaseLignes->Contexte(), ligne.PasFin - ligne.PasDebut + 1, texte);
  return texte;
}

// The stored text is enough unless its bit is set. Otherwise the text is computed from the base as
// it is now, with the line's own week and formats.
std::string TInfosAffichageDetailCoursNonAssures::TexteProfesseursComplet(
    const TypeLigneDetailCoursNonAssures& ligne) const {
  if ((ligne.Tronques & TD_Professeurs) == 0) return ligne.Professeurs;
  return TextesDuCours(ligne.Cours, ligne.Semaine, ligne.FormatProfesseur, ligne.FormatPartie).Professeurs;
}

std::string TInfosAffichageDetailCoursNonAssures::TexteClassesComplet(
    const TypeLigneDetailCoursNonAssures& ligne) const {
  if ((ligne.Tronques & TD_Classes) == 0) return ligne.Classes;
  return TextesDuCours(ligne.Cours, ligne.Semaine, ligne.FormatProfesseur, ligne.FormatPartie).Classes;
}

std::string TInfosAffichageDetailCoursNonAssures::TexteSallesComplet(
    const TypeLigneDetailCoursNonAssures& ligne) const {
  if ((ligne.Tronques & TD_Salles) == 0) return ligne.Salles;
  return TextesDuCours(ligne.Cours, ligne.Semaine, ligne.FormatProfesseur, ligne.FormatPartie).Salles;
}

// The subject depends on neither the week nor the formats, so it is read directly without going
// through the relations.
std::string TInfosAffichageDetailCoursNonAssures::TexteMatiereComplet(
    const TypeLigneDetailCoursNonAssures& ligne) const {
  if ((ligne.Tronques & TD_Matiere) == 0) return ligne.Matiere;
  return TMatiere::LibelleDe(BaseLignes, TCours::GetMatiere(BaseLignes, ligne.Cours));
}

}  // namespace brevanor
