// The text dump of a course.
#include <array>
#include <string>
#include <vector>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/TablesComposition.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

// Any non-zero byte reads as true, so 2 or 255 gives the same text as 1.
std::string dumpBooleen(std::uint8_t v) { return TraduireOuCle(v != 0 ? "WinConst/Vrai" : "WinConst/Faux"); }

// The bound comes from the array's own size, so adding a name to a table widens the accepted range
// with it. A value past the end gives autre instead of an out-of-range read: with the four period
// names, 3 gives "SemaineQ" and 4 gives "?".
template <std::size_t N>
std::string dumpNom(const std::array<const char*, N>& noms, std::uint32_t v, const char* autre = "?") {
  return v < N ? std::string(noms[v]) : std::string(autre);
}

// The index is the stored status without its high bit, so the order here must follow the status
// values. Unlike the tables below, these entries are keys that go through TraduireOuCle before
// they are printed.
constexpr std::array<const char*, 5> dumpStatuts{"WinCoursEnseignementNormal", "WinCoursConseilDeClasse",
                                                 "WinCoursEnseignementRemplacement", "WinCoursEnseignementAnnule",
                                                 "WinCoursEnseignementPermanence"};
// In this table and the ones after it, the position of a name is the stored value it stands for.
// Inserting or reordering entries changes what existing records print.
constexpr std::array<const char*, 3> dumpParentes{"CoursSimple", "CoursPère", "CoursFils"};
constexpr std::array<const char*, 5> dumpEtats{"EnEchec", "Imposé", "ToujoursPosé", "Posé", "NonPlacé"};
constexpr std::array<const char*, 4> dumpPeriodes{"SemaineA", "SemaineB", "SemaineAB", "SemaineQ"};
constexpr std::array<const char*, 11> dumpRaisons{
    "Indéterminé", "DomaineCloturé", "PasDePlace", "PlageTropPetite", "TropCoursMM", "TropDuréeCoursMM",
    "PlageAvecInterclasse", "PasDePlaceAvecPlagesLibres", "PlageAvecDP", "AucuneSolution",
    "QuinzaineCoursFilsIncompatibleDomaine"};
constexpr std::array<const char*, 8> dumpModes{"Aucun", "Simple", "Alterné", "SimpleQ",
                                               "AlternéQ", "Personnalisé", "QUnProf", "AUnProf"};
constexpr std::array<const char*, 6> dumpModalites{"SansModalite", "Sans", "Obligatoire",
                                                   "Facultative", "Normale", "Extra"};

std::string dumpChoix(std::uint8_t v) { return LibelleChoixSemaine(v); }

// Bit 0 decides between true and false, and bits 1 and 2 add their words only when it is set. So 5
// (binary 101) prints true followed by the parts word, while 6 (binary 110) prints plain false.
std::string dumpMonoBloc(std::uint8_t v) {
  if ((v & 1) == 0) return TraduireOuCle("WinConst/Faux");
  std::string t = TraduireOuCle("WinConst/Vrai");
  if ((v & 2) != 0) t += " " + TraduireOuCle("WinConstGroupes");
  if ((v & 4) != 0) t += " " + TraduireOuCle("WinConstParties");
  return t;
}

// Values other than 1 to 3 give an empty text, so the item still appears in the dump, with nothing
// after its equals sign.
std::string dumpTypeImpression(std::uint8_t v) {
  switch (v) {
    case 1: return TraduireOuCle("WinCoursClasses");
    case 2: return TraduireOuCle("WinCoursParties");
    case 3: return TraduireOuCle("WinCoursGroupes");
    default: return {};
  }
}

// A reference as its number, or as the referenced record's ident.
std::string dumpReference(TNetBase* base, const char* genre, std::uint32_t v, bool parIdent) {
  // Reference 0 skips the lookup and prints as 0 in both modes.
  if (parIdent && v != 0) {
    // The cast gives null when the table is absent or is not a TNetQo. In that case, or when the
    // lookup fails, the record number is printed in place of the ident, with nothing in the text
    // to tell the two apart.
    auto* t = dynamic_cast<TNetQo*>(base->TableParNom(genre));
    std::uint32_t ident = 0;
    if (t != nullptr && t->Curseur() != nullptr && t->IdentDeNumero(v, ident)) v = ident;
  }
  return std::to_string(v);
}

}  // namespace

// Bit k of champs asks for item k. The record is read into a local copy, the chosen items become
// one string each, the referenced records are dumped when imbrique is set, and CadreDump assembles
// the result.
std::string TCours::DecrireArticle(TNetBase* base, std::uint32_t cours, std::uint64_t champs, std::string_view suffixe,
                                   std::int32_t retrait, bool parIdent, bool imbrique) {
  TypeCours c;
  TNetGenre* table = Table(base);
  if (!Lire(base, cours, c)) return DumpInconnu("Cours", cours, retrait, suffixe);
  // Held until the return, because reading the father and dumping it as a nested course both work
  // on this same table.
  TPositionGardee garde(table);
  // A child prints with its father's printing values.
  TypeCours pere;
  // Only the local copy takes the father's two values, and the stored child is left as it is. If
  // the father can't be read, the child's own values are printed.
  if (c.Parente == PC_CoursFils && Lire(base, c.CoursPere, pere)) {
    c.ImpressionMonoBloc = pere.ImpressionMonoBloc;
    c.TypeImpressionSeances = pere.TypeImpressionSeances;
  }
  const auto ref = [&](const char* genre, std::uint32_t v) { return dumpReference(base, genre, v, parIdent); };
  const auto texte = [](std::string_view format, std::string_view valeur) { return Formater(format, {valeur}); };
  std::vector<std::string> elements;
  // The items run from bit 0 to bit 43, which is why the mask is 64 bits wide. A mask of 0x1800
  // has bits 11 and 12 set and prints Duree and LibelleCours.
  for (std::uint32_t k = 0; k < 44; ++k) {
    if ((champs >> k & 1) == 0) continue;
    std::string e;
    switch (k) {
      case 0: e = Formater("N°%d;", {cours}); break;
      case 1: e = Formater("Position = %8x;", {static_cast<std::uint32_t>(c.Position)}); break;
      case 2: e = Formater("Ident = %d;", {c.Ident}); break;
      // The high bit is dropped before the lookup, so 0x81 prints as status 1. The range is tested
      // here rather than in dumpNom because the name found must still be translated.
      case 3: e = texte("StatutCours = %s;", (c.StatutCours & 0x7F) < 5 ? TraduireOuCle(dumpStatuts[c.StatutCours & 0x7F]) : "??"); break;
      case 4: e = texte("DansDomaine = %s;", dumpBooleen(c.DansDomaine)); break;
      case 5: e = texte("ChoixSemaine = %s;", dumpChoix(c.ChoixSemaine)); break;
      case 6: e = texte("DomaineCours = %s;", TMethodesDomaine::EnTexte(c.DomaineCours, 52)); break;
      case 7: e = texte("DomainePotentiel = %s;", TMethodesDomaine::EnTexte(c.DomainePotentiel, 52)); break;
      case 8: e = Formater("ValeurTri1 = %d;", {c.ValeurTri1}); break;
      case 9: e = Formater("ValeurTri2 = %d;", {c.ValeurTri2}); break;
      case 10: e = Formater("Place = %d;", {c.Place}); break;
      case 11: e = Formater("Duree = %d;", {c.Duree}); break;
      case 12: e = texte("LibelleCours = %s;", ref("LIBELLECOURS", c.LibelleCours)); break;
      case 13: e = texte("EstExtrait = %s;", dumpBooleen(c.EstExtrait)); break;
      // Masked like the status: 0x83 becomes 3 and prints "Posé".
      case 14: e = texte("Etat = %s;", dumpNom(dumpEtats, c.Etat & 0x7Fu)); break;
      case 17: e = texte("Periode = %s;", dumpNom(dumpPeriodes, c.Periode)); break;
      case 19: e = texte("RaisonEchec = %s;", dumpNom(dumpRaisons, c.RaisonEchec & 0x7Fu)); break;
      case 20: e = texte("ModeRepartition = %s;", dumpNom(dumpModes, c.ModeRepartition & 0x7Fu)); break;
      // The whole value is used as the index, with no bit masked off, so 8 or more prints "?".
      case 21: e = texte("ModeRepartitionReel = %s;", dumpNom(dumpModes, c.ModeRepartitionReel)); break;
      case 22: e = texte("Parente = %s;", dumpNom(dumpParentes, c.Parente)); break;
      case 23: e = texte("CoursPere = %s;", ref("COURS", c.CoursPere)); break;
      case 24: e = Formater("IdentifiantCours = %d;", {c.IdentifiantCours}); break;
      case 25: e = texte("ModaliteDElection = %s;", dumpNom(dumpModalites, c.ModaliteDElection & 0x7Fu)); break;
      case 26: e = texte("AvecInterClasse = %s;", dumpBooleen(c.AvecInterClasse)); break;
      // One flag of InfosCours is shown, as a set holding 0 or as an empty set. The other bits
      // don't appear in the dump.
      case 27: e = texte("InfosCours = %s;", (c.InfosCours & C_BitRessourceInutilisee) != 0 ? "[0]" : "[]"); break;
      case 28:
        e = texte("DerniereModif = %s;",
                  platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, c.DerniereModif));
        break;
      case 29: e = texte("Fractionnable = %s;", dumpBooleen(c.Fractionnable)); break;
      case 30: e = texte("Matiere = %s;", ref("MATIERE", c.Matiere)); break;
      case 31: e = texte("Discipline = %s;", ref("DISCIPLINE", c.Discipline)); break;
      case 32: e = texte("Site = %s;", ref("SITE", c.Site)); break;
      case 33: e = texte("Ponderation = %s;", ref("PONDERATION", c.Ponderation)); break;
      case 34: e = texte("Alternance = %s;", ref("ALTERNANCE", c.Alternance)); break;
      case 35: e = texte("Modalite = %s;", ref("MODALITE", c.Modalite)); break;
      case 36: e = texte("Calendrier = %s;", ref("CALENDRIER", c.Calendrier)); break;
      case 37: e = texte("AlternanceAutomatique = %s;", dumpBooleen(c.AlternanceAutomatique)); break;
      case 38: e = texte("CoursFilsVolatiles = %s;", dumpBooleen(c.CoursFilsVolatiles)); break;
      case 39: e = texte("PresidentConseil = %s;", ref("PRESIDENTCONSEIL", c.PresidentConseil)); break;
      case 40: e = texte("CoEnseignement = %s;", dumpBooleen(c.CoEnseignement)); break;
      case 41: e = texte("PersonnaliseForce = %s;", dumpBooleen(c.PersonnaliseForce)); break;
      case 42: e = texte("Impression MonoBloc = %s;", dumpMonoBloc(c.ImpressionMonoBloc)); break;
      case 43: e = texte("Type d'impression des séances des professeurs = %s;", dumpTypeImpression(c.TypeImpressionSeances)); break;
      // Here continue moves on to the next k and not just out of the switch, so no empty string is
      // pushed for these bits.
      default: continue;  // 15, 16 (no field) and 18 print nothing
    }
    elements.push_back(std::move(e));
  }
  std::vector<std::string> imbriques;
  if (imbrique) {
    // The referenced records, each restricted to one item of its kind's dump (a course label
    // to none, the father course to its number); some only when they name one.
    struct TImbrique {
      // Position is a bit of this dump's champs, while Champs is the mask handed to the referenced
      // record's own dump. The two number different item lists.
      std::uint32_t Position;
      // Null stands for the course table itself, which is dumped by calling this method again.
      const char* Genre;
      std::uint32_t Valeur;
      std::uint32_t Champs;
      bool SiNonNul;
    };
    // The nested dumps come out in the order of this list. A mask of 1u << 4 asks the target for
    // its item 4 alone.
    const TImbrique liste[] = {
        {12, "LIBELLECOURS", c.LibelleCours, 0, true},     {23, nullptr, c.CoursPere, 1, true},
        {30, "MATIERE", c.Matiere, 1u << 4, false},        {31, "DISCIPLINE", c.Discipline, 1u << 3, false},
        {32, "SITE", c.Site, 1u << 3, true},               {33, "PONDERATION", c.Ponderation, 1u << 5, false},
        {34, "ALTERNANCE", c.Alternance, 1u << 3, false},  {35, "MODALITE", c.Modalite, 1u << 5, false},
        {36, "CALENDRIER", c.Calendrier, 1u << 3, true},   {39, "PRESIDENTCONSEIL", c.PresidentConseil, 1u << 4, true},
    };
    for (const TImbrique& i : liste) {
      // A row is used only if its item was asked for. With SiNonNul false, a reference of 0 still
      // goes to the target's dump.
      if ((champs >> i.Position & 1) == 0 || (i.SiNonNul && i.Valeur == 0)) continue;
      // The recursion stops after one level: the father gets mask 1, and every position in the
      // list is 12 or higher, so no row passes the test in the inner call.
      if (i.Genre == nullptr)
        imbriques.push_back(DecrireArticle(base, i.Valeur, i.Champs, {}, retrait + 2, parIdent, true));
      else if (TNetGenre* cible = TableDuGenre(base, i.Genre))
        imbriques.push_back(brevanor::DecrireArticle(cible, i.Valeur, i.Champs, {}, retrait + 2, 0, parIdent));
    }
  }
  // The frame is told separately whether items were asked for, since elements can be empty with a
  // non-zero mask, for example when only bit 15 is set.
  return CadreDump("Cours", retrait, champs != 0, elements, suffixe, imbriques);
}

}  // namespace brevanor
