// The conversion's clean-ups of the administration's references: the GEP divisions and GEP
// groups whose names differ only by trailing blanks, and the AHE kinds of the old codes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Qo.h"
#include "model/administration/HeuresAHE.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/RelationsElevesGEP.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/administration/ServicesGEP.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/Genres.h"
#include "model/orders/ProceduresOrdre.h"
#include "model/orders/TableGenre.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

std::string refGEPSansBlancs(std::string_view texte) {
  std::size_t debut = 0;
  while (debut < texte.size() && texte[debut] == ' ') ++debut;
  std::size_t fin = texte.size();
  while (fin > debut && texte[fin - 1] == ' ') --fin;
  return std::string(texte.substr(debut, fin - debut));
}

std::string refGEPSansBlancsFin(std::string_view texte) {
  std::size_t fin = texte.size();
  while (fin > 0 && texte[fin - 1] == ' ') --fin;
  return std::string(texte.substr(0, fin));
}

// The families of records in index order: consecutive records of the same key. The first
// record that something uses survives, else the first; the handler gets the survivor, its
// key's text and the others.
template <class Cle, class Lire, class Utilise, class Traiter>
void refGEPFamilles(const std::vector<std::uint32_t>& numeros, Lire lire, Utilise utilise, Traiter traiter) {
  std::size_t i = 0;
  while (i < numeros.size()) {
    Cle cle;
    if (!lire(numeros[i], cle)) {
      ++i;
      continue;
    }
    std::vector<std::uint32_t> famille{numeros[i]};
    std::size_t j = i + 1;
    for (; j < numeros.size(); ++j) {
      Cle autre;
      if (!lire(numeros[j], autre) || !(autre == cle)) break;
      famille.push_back(numeros[j]);
    }
    std::uint32_t survivant = famille.front();
    for (std::uint32_t n : famille)
      if (utilise(n)) {
        survivant = n;
        break;
      }
    std::vector<std::uint32_t> autres;
    for (std::uint32_t n : famille)
      if (n != survivant) autres.push_back(n);
    traiter(survivant, cle, autres);
    i = j;
  }
}

struct TCleDivisionGEP {
  std::uint32_t Etablissement = 0;
  std::uint8_t Partie = 0;
  std::string Nom;
  bool operator==(const TCleDivisionGEP&) const = default;
};
struct TCleMatiereGEP {
  std::uint32_t Etablissement = 0;
  std::string Code;
  bool operator==(const TCleMatiereGEP&) const = default;
};
struct TCleGroupeGEP {
  std::uint32_t Etablissement = 0;
  std::string Nom;
  bool operator==(const TCleGroupeGEP&) const = default;
};

// An old AHE code, its new code and labels.
struct TCodeAHEConverti {
  std::string_view Debut, Fin;  // the old codes from Debut to Fin
  std::string_view Code, Libelle, LibelleLong;
};
constexpr TCodeAHEConverti refGEPCodesAHE[] = {
    {"010", "010", "6212", "EFF.FAIBLE", "CLASSE A EFFECTIF FAIBLE"},
    {"020", "020", "1112", "DIFF SCO", "SOUTIEN SCO ET ACCOMP ELEVE EN DIFF SCO"},
    {"030", "030", "2512", "PART.ENT", "PARTENARIATS ENTREPRISES"},
    {"040", "040", "2212", "COOR.DISC", "COORDINATION DISCIPLINE OU CHAMP DISCIPL"},
    {"050", "055", "2412", "RES.R", "RES. REUSSITE"},
    {"056", "056", "2422", "RES.R.1D", "RES.REUSSITE (ECOLE)"},
    {"060", "060", "2232", "DECH PCEG", "DECHARGE PCEG"},
    {"110", "110", "6312", "1ERE CHAIR", "HORAIRES DE PREMIERE CHAIRE"},
    {"120", "120", "6412", "3ETB.1C", "3 ETB D'UNE MEME COMMUNE"},
    {"130", "130", "6512", "2ETB.2CNL", "2 ETB DE 2 COMMUNES NON LIMITROPHES"},
    {"140", "140", "6112", "EFF.PLETHO", "CLASSE A EFFECTIF PLETHORIQUE"},
    {"150", "153", "2112", "FCT.LABO", "COORDINATION DU FONCTIONNEMENT LABO. SC."},
    {"154", "155", "2122", "SUP.PED", "SUIVI SUPPORTS PEDAGOGIQUES"},
    {"160", "161", "4112", "ASSO.EPS", "HEURES ASSOCIATIONS SPORTIVES"},
    {"170", "170", "3412", "FORM.TICE", "ASSISTANCE, FORMATION AUX TICE"},
    {"180", "180", "2222", "COOR.TDISC", "COORDINATION TRANSDISCIPLINAIRE"},
    {"190", "190", "1222", "ART/CULT", "ACTIVITES CULTURELLES OU ARTISTIQUES"},
    {"191", "191", "1212", "CHORALE", "CHORALE"},
    {"200", "200", "2212", "COOR.DISC", "COORDINATION DISCIPLINE OU CHAMP DISCIPL"},
    {"220", "220", "2132", "INST.EPS", "COORDINATION INST. EPS/COLL.LOC."},
    {"230", "230", "2612", "U.P.TICE", "USAGE PEDAGOGIQUE DES TICE"},
    {"240", "240", "3412", "FORM.TICE", "ASSISTANCE, FORMATION AUX TICE"},
    {"250", "250", "3412", "FORM.TICE", "ASSISTANCE, FORMATION AUX TICE"},
};

// The old codes are three digits: the ranges compare as texts of the same width.
const TCodeAHEConverti* refGEPCodeAHE(std::string_view code) {
  if (code.size() != 3) return nullptr;
  for (const TCodeAHEConverti& c : refGEPCodesAHE)
    if (code >= c.Debut && code <= c.Fin) return &c;
  return nullptr;
}

}  // namespace

std::uint32_t NettoyerDivisionsGEP(TContexteApplication& contexte, std::int32_t numeroBase) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TNetGenre* table = base != nullptr ? TDivisionGEP::Table(base) : nullptr;
  if (table == nullptr) return 0;
  std::uint32_t supprimees = 0;
  const auto lire = [&](std::uint32_t n, TCleDivisionGEP& cle) {
    TypeDivisionGEP d;
    if (!TDivisionGEP::LireArticle(base, n, d)) return false;
    cle = {d.Etablissement, d.Partie, refGEPSansBlancsFin(LireTexteCourt(&d.Nom))};
    return true;
  };
  const auto utilisee = [&](std::uint32_t n) {
    return (TableClasse(base) != nullptr && !TAccesClasses::ClassesDeDivisionGEP(base, n).empty()) ||
           (TAccesPartiesDeClasse::Table(base) != nullptr && !TAccesPartiesDeClasse::PartiesDeDivisionGEP(base, n).empty());
  };
  refGEPFamilles<TCleDivisionGEP>(
      NumerosSelonIndex(table, 3), lire, utilisee,
      [&](std::uint32_t survivant, const TCleDivisionGEP& cle, const std::vector<std::uint32_t>& autres) {
        // A refusal leaves those records as they are; the conversion goes on.
        if (!autres.empty() && TDivisionGEP::SupprimerTableau(base, autres)) supprimees += autres.size();
        if (TDivisionGEP::GetNom(base, survivant) != cle.Nom) (void)TDivisionGEP::ModifierNom(base, survivant, cle.Nom);
        if (TNetGenre* classes = TableClasse(base))
          for (std::uint32_t c : TAccesClasses::ClassesDeDivisionGEP(base, survivant))
            (void)ModifierNomDivisionGEPClasse(classes, c, cle.Nom);
        if (TNetGenre* parties = TAccesPartiesDeClasse::Table(base))
          for (std::uint32_t p : TAccesPartiesDeClasse::PartiesDeDivisionGEP(base, survivant))
            if (parties->AllerA(p))
              (void)TProcedureOrdre(parties, "TOrdreModifierNomDivisionGEPPartieDeClasse", 0)
                  .Chaine("NomDivisionGEP", cle.Nom, LongueurNomDivisionGEPPartie)
                  .Executer(nullptr);
      });
  // Every student's GEP division name without its trailing blanks.
  if (TEleve::Table(base) != nullptr)
    (void)eleve::PourChaque(base, 0, [&](std::uint32_t, const TypeEleve& e) {
      const std::string nom = LireTexteCourt(&e.NomDivisionGEP);
      const std::string coupe = refGEPSansBlancsFin(nom);
      // The walk stands on the student: the order changes the current one.
      if (coupe != nom) (void)TEleve::ModifierNomDivisionGEP(base, coupe);
      return false;
    });
  return supprimees;
}

std::uint32_t NettoyerGroupesGEP(TContexteApplication& contexte, std::int32_t numeroBase) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TNetGenre* table = base != nullptr ? TableGroupeGEP(base) : nullptr;
  if (table == nullptr) return 0;
  std::uint32_t supprimes = 0;
  const auto lire = [&](std::uint32_t n, TCleGroupeGEP& cle) {
    TypeGroupeGEP g;
    if (!LireGroupeGEP(base, n, g)) return false;
    cle = {g.Etablissement, refGEPSansBlancsFin(LireTexteCourt(&g.Nom))};
    return true;
  };
  const auto utilise = [&](std::uint32_t n) {
    return TAccesGroupes::Table(base) != nullptr && !TAccesGroupes::GroupesDeGroupeGEP(base, n).empty();
  };
  refGEPFamilles<TCleGroupeGEP>(
      NumerosSelonIndex(table, 3), lire, utilise,
      [&](std::uint32_t survivant, const TCleGroupeGEP& cle, const std::vector<std::uint32_t>& autres) {
        if (TRelationGroupeEleveGEP::Table(base) != nullptr)
          for (std::uint32_t autre : autres)
            for (std::uint32_t lien : TRelationGroupeEleveGEP::ListerDeGroupeGEP(base, autre)) {
              std::uint32_t eleve = 0;
              if (!LireNombreChampGenre(TRelationGroupeEleveGEP::Table(base), lien, "EleveGEP", eleve)) continue;
              if (!TRelationGroupeEleveGEP::ChercherParCle(base, eleve, survivant))
                (void)TRelationGroupeEleveGEP::Creer(base, eleve, survivant);
            }
        if (!autres.empty() && SupprimerTableauDeGroupesGEP(base, autres)) supprimes += autres.size();
        if (NomGroupeGEP(base, survivant) != cle.Nom) (void)ModifierNomGroupeGEP(base, survivant, cle.Nom);
        if (TAccesGroupes::Table(base) != nullptr)
          if (TNetGenre* groupes = TAccesGroupes::Table(base))
            for (std::uint32_t g : TAccesGroupes::GroupesDeGroupeGEP(base, survivant))
              if (groupes->AllerA(g))
                (void)TProcedureOrdre(groupes, "TOrdreModifierNomGroupeGEPGroupe", 0)
                    .Chaine("NomGroupeGEP", cle.Nom, LongueurNomGroupeGEP)
                    .Executer(nullptr);
      });
  return supprimes;
}

std::uint32_t NettoyerMatieresGEP(TContexteApplication& contexte, std::int32_t numeroBase) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TNetGenre* table = base != nullptr ? TMatiereGEP::Table(base) : nullptr;
  if (table == nullptr) return 0;
  std::uint32_t supprimees = 0;
  const auto lire = [&](std::uint32_t n, TCleMatiereGEP& cle) {
    TypeMatiereGEP m;
    if (!TMatiereGEP::LireArticle(base, n, m)) return false;
    cle = {m.Etablissement, refGEPSansBlancs(LireTexteCourt(&m.Code))};
    return true;
  };
  const auto utilisee = [&](std::uint32_t n) {
    return TRelationMatiereMatiereGEP::Table(base) != nullptr &&
           !TRelationMatiereMatiereGEP::RelationsDeMatiereGEP(base, n).empty();
  };
  refGEPFamilles<TCleMatiereGEP>(
      NumerosSelonIndex(table, 3), lire, utilisee,
      [&](std::uint32_t survivant, const TCleMatiereGEP& cle, const std::vector<std::uint32_t>& autres) {
        for (std::uint32_t autre : autres) {
          // Each MEF link again for the survivor (a link it already has is refused and left),
          // then the GEP services.
          if (TRelationMatiereMEFGEP::Table(base) != nullptr)
            for (std::uint32_t lien : TRelationMatiereMEFGEP::ListeDeMatiereGEP(base, autre)) {
              TypeRelationMatiereMEFGEP modele;
              if (!TRelationMatiereMEFGEP::LireArticle(base, lien, modele)) continue;
              modele.MatiereGEP = survivant;
              (void)TRelationMatiereMEFGEP::CreerSurModele(base, modele);
            }
          if (TServiceGEP::Table(base) != nullptr) {
            const std::vector<std::uint32_t> services = TServiceGEP::DeMatiereGEP(base, autre);
            if (!services.empty()) (void)TServiceGEP::ModifierMatiereGEPTableau(base, services, survivant);
          }
        }
        if (!autres.empty() && TMatiereGEP::SupprimerTableau(base, autres, false)) supprimees += autres.size();
        if (TMatiereGEP::GetCode(base, survivant) != cle.Code) (void)TMatiereGEP::ModifierCode(base, survivant, cle.Code);
      });
  return supprimees;
}

std::uint32_t CorrigerCodesAHE(TContexteApplication& contexte, std::int32_t numeroBase) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TNetGenre* table = base != nullptr ? TAHE::Table(base) : nullptr;
  if (table == nullptr) return 0;
  std::uint32_t traites = 0;
  for (std::uint32_t ahe : NumerosSelonIndex(table, 1)) {
    TypeAHE a;
    if (!TAHE::LireArticle(base, ahe, a) || a.DepuisGEP != 0) continue;
    const TCodeAHEConverti* c = refGEPCodeAHE(LireTexteCourt(&a.Code));
    if (c == nullptr) continue;
    ++traites;
    const std::uint32_t nouvelle = TAHE::NumeroDeCodeEtLibelle(base, c->Code, c->Libelle);
    if (nouvelle != 0 && nouvelle != ahe) {
      // The teachers' hours go to the kind of the new code, added to hours it already has.
      for (std::uint32_t r : TRelationProfAHE::DAHE(base, ahe)) {
        TypeRelationProfAHE h;
        if (!TRelationProfAHE::LireArticle(base, r, h)) continue;
        if (TRelationProfAHE::Chercher(base, nouvelle, h.Professeur)) {
          TypeRelationProfAHE existante;
          const std::uint32_t n = TypeQo::ArticleCourant(TRelationProfAHE::Table(base)->Curseur());
          if (TRelationProfAHE::LireArticle(base, n, existante) &&
              TRelationProfAHE::ModifierDuree(base, n, existante.DureeAHE + h.DureeAHE))
            (void)TRelationProfAHE::SupprimerTableau(base, {r});
        } else if (TRelationProfAHE::Creer(base, h.Professeur, nouvelle, h.DureeAHE)) {
          (void)TRelationProfAHE::SupprimerTableau(base, {r});
        }
      }
      (void)TAHE::Supprimer(base, ahe);
      continue;
    }
    if (!table->AllerA(ahe)) continue;
    (void)TAHE::ModifierCodeCourante(base, c->Code);
    (void)TAHE::ModifierLibelleCourante(base, c->Libelle);
    (void)TAHE::ModifierLibelleLongCourante(base, c->LibelleLong);
  }
  return traites;
}

}  // namespace brevanor
