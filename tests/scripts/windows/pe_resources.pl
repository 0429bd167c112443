#!/usr/bin/perl
# Lists what a Windows program's resources say of it: the images of its icon and
# the fields of its version resource; or, with --ico, the images of a .ico file,
# in the same form, so that the two can be compared; or, with --manifest, the
# program's application manifest (type 24, id 1) as it is stored.
#   pe_resources.pl PROGRAM.exe
#   pe_resources.pl --ico FILE.ico
#   pe_resources.pl --manifest PROGRAM.exe
# Lines: "icon WIDTHxHEIGHT BITS SHA256", "fixed FILEVERSION PRODUCTVERSION TYPE",
# "string KEY=VALUE".
use strict;
use warnings;
use Digest::SHA qw(sha256_hex);
use Encode qw(decode);

my $ico = @ARGV && $ARGV[0] eq '--ico' ? shift @ARGV : undef;
my $manifest = @ARGV && $ARGV[0] eq '--manifest' ? shift @ARGV : undef;
my $path = shift @ARGV or die "usage: pe_resources.pl [--ico | --manifest] FILE\n";
open(my $fh, '<:raw', $path) or die "$path: $!\n";
my $d = do { local $/; <$fh> };
close $fh;

sub icon_line {
  my ($width, $height, $bits, $data) = @_;
  return sprintf("icon %dx%d %d %s\n", $width || 256, $height || 256, $bits, sha256_hex($data));
}

if ($ico) {
  my ($reserved, $type, $count) = unpack('v v v', $d);
  die "$path is not an icon file\n" unless $reserved == 0 && $type == 1;
  for my $i (0 .. $count - 1) {
    my ($w, $h, undef, undef, undef, $bits, $size, $offset) =
      unpack('C C C C v v V V', substr($d, 6 + 16 * $i, 16));
    print icon_line($w, $h, $bits, substr($d, $offset, $size));
  }
  exit 0;
}

# The PE headers: the resource directory's place, and the sections to find it in.
die "$path is not a program\n" unless substr($d, 0, 2) eq 'MZ';
my $pe = unpack('V', substr($d, 0x3C, 4));
die "$path is not a PE program\n" unless substr($d, $pe, 4) eq "PE\0\0";
my ($sections, $optional_size) = unpack('x2 v x12 v', substr($d, $pe + 4, 20));
my $optional = $pe + 24;
my $magic = unpack('v', substr($d, $optional, 2));
my $directories = $optional + ($magic == 0x20B ? 112 : 96);
my ($resource_rva) = unpack('V', substr($d, $directories + 2 * 8, 4));
die "$path has no resources\n" unless $resource_rva;
my @sections;
for my $i (0 .. $sections - 1) {
  my ($vsize, $va, $rawsize, $rawptr) =
    unpack('x8 V V V V', substr($d, $optional + $optional_size + 40 * $i, 40));
  push @sections, [$va, $vsize > $rawsize ? $vsize : $rawsize, $rawptr];
}
sub file_offset {
  my ($rva) = @_;
  for my $s (@sections) {
    return $s->[2] + $rva - $s->[0] if $rva >= $s->[0] && $rva < $s->[0] + $s->[1];
  }
  die "address $rva lies in no section\n";
}

# The resource tree: type, then id, then language; the first language of each.
my $root = file_offset($resource_rva);
my %resources;
sub entries {
  my ($offset) = @_;
  my ($named, $ids) = unpack('v v', substr($d, $root + $offset + 12, 4));
  return map { [unpack('V V', substr($d, $root + $offset + 16 + 8 * $_, 8))] }
    0 .. $named + $ids - 1;
}
for my $type (entries(0)) {
  for my $id (entries($type->[1] & 0x7FFFFFFF)) {
    my ($language) = entries($id->[1] & 0x7FFFFFFF);
    my ($rva, $size) = unpack('V V', substr($d, $root + $language->[1], 8));
    $resources{$type->[0]}{$id->[0]} = substr($d, file_offset($rva), $size);
  }
}

if ($manifest) {
  my $m = $resources{24}{1} // die "$path has no application manifest\n";
  binmode STDOUT;
  print $m;
  exit 0;
}

# RT_GROUP_ICON (14) names the RT_ICON (3) images of each icon.
for my $group (sort { $a <=> $b } keys %{$resources{14} || {}}) {
  my $g = $resources{14}{$group};
  my $count = unpack('x4 v', $g);
  for my $i (0 .. $count - 1) {
    my ($w, $h, undef, undef, undef, $bits, undef, $id) =
      unpack('C C C C v v V v', substr($g, 6 + 14 * $i, 14));
    my $image = $resources{3}{$id} // die "icon image $id is missing\n";
    print icon_line($w, $h, $bits, $image);
  }
}

# RT_VERSION (16): VS_VERSIONINFO, a tree of nodes: length, value length, type
# (1: text), a UTF-16 key, then the value and the children, each on 4 bytes.
my $v = $resources{16}{1} // die "$path has no version resource\n";
sub align4 { return ($_[0] + 3) & ~3; }
sub node {
  my ($offset, $depth) = @_;
  my ($length, $value_length, $text) = unpack('v v v', substr($v, $offset, 6));
  my $key_end = $offset + 6;
  $key_end += 2 while substr($v, $key_end, 2) ne "\0\0";
  my $key = decode('UTF-16LE', substr($v, $offset + 6, $key_end - $offset - 6));
  my $value_at = align4($key_end + 2);
  my $value_size = $text ? 2 * $value_length : $value_length;
  my $value = substr($v, $value_at, $value_size);
  if ($depth == 0) {
    my ($signature, undef, $fms, $fls, $pms, $pls, undef, undef, undef, $type) =
      unpack('V10', $value);
    die "no VS_FIXEDFILEINFO\n" unless $key eq 'VS_VERSION_INFO' && $signature == 0xFEEF04BD;
    printf("fixed %d.%d.%d.%d %d.%d.%d.%d %d\n", $fms >> 16, $fms & 0xFFFF, $fls >> 16,
           $fls & 0xFFFF, $pms >> 16, $pms & 0xFFFF, $pls >> 16, $pls & 0xFFFF, $type);
  } elsif ($text && $depth == 3) {
    (my $string = decode('UTF-16LE', $value)) =~ s/\0+$//;
    print "string $key=$string\n";
  }
  my $child = align4($value_at + $value_size);
  while ($child < $offset + $length) {
    my $child_length = unpack('v', substr($v, $child, 2));
    last unless $child_length;
    node($child, $depth + 1);
    $child = align4($child + $child_length);
  }
}
node(0, 0);
