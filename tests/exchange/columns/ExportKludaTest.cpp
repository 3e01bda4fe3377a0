// The rules of the KLUDA week dialog: the school year shown, the weeks' labels, and
// "Exporter" enabled only while some week is chosen.
#include <gtest/gtest.h>

#include "exchange/columns/ExportKluda.h"
#include "platform/Dates.h"

namespace brevanor {
namespace {

TEST(ModeleExportKluda, AnneeSemainesEtActivation) {
  TModeleExportKluda m;
  // Monday 3 September 2007 to Sunday 6 July 2008: 44 weeks.
  m.DefinirAnnee(platform::EncoderDate(2007, 9, 3), platform::EncoderDate(2008, 7, 6));
  EXPECT_EQ(m.TextePremierJour(), "03/09/2007");
  EXPECT_EQ(m.TexteDernierJour(), "06/07/2008");
  EXPECT_EQ(m.NombreSemaines(), 44);
  // Calendar labels: the ISO week of each week's first day.
  EXPECT_EQ(m.LibelleSemaine(1), "36");
  EXPECT_EQ(m.LibelleSemaine(18), "1");

  m.NomFichier = "/tmp/kluda/EXPORT.TXT";
  EXPECT_EQ(m.Dossier(), "/tmp/kluda");
  EXPECT_EQ(m.Extension(), ".TXT");
  EXPECT_FALSE(m.ExporterActif());
  // A file chosen while no week is: kept, but no confirmation.
  EXPECT_FALSE(m.ChoisirFichier("/tmp/kluda/AUTRE.TXT"));
  EXPECT_EQ(m.NomFichier, "/tmp/kluda/AUTRE.TXT");
  m.Semaines.Inclure(3);
  EXPECT_TRUE(m.ExporterActif());
  EXPECT_FALSE(m.ChoisirFichier(""));
  EXPECT_EQ(m.NomFichier, "/tmp/kluda/AUTRE.TXT");
  EXPECT_TRUE(m.ChoisirFichier("/tmp/kluda/FINAL.TXT"));
  m.Semaines.Exclure(3);
  EXPECT_FALSE(m.ExporterActif());
}

}  // namespace
}  // namespace brevanor
